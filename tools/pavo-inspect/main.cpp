// pavo-inspect: prints the job item file "pavo.rpt" record by record, or the
// definitions file "pavo.dfn" field by field, as text or as JSON.

#include "DefinitionsFields.h"
#include "ItemRecordFields.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

using namespace Pavo::Internal;
using namespace Pavo::Internal::inspect;

// Returned for the help text as well as for a listing.
constexpr int kPrinted = 0;
constexpr int kFileUnusable = 1;   // not readable, or not the length of its type
constexpr int kUsageError = 2;

// Chosen by an option or, without one, by the file's name; the choice settles both the length that
// is accepted and the decoder that reads the bytes.
enum class FileType { Items, Definitions };

const char* const kDescription =
    "Prints a job item file (pavo.rpt) record by record, or a definitions file\n"
    "(pavo.dfn) field by field, each field by its name.\n"
    "\n"
    "Which file it is comes from its name: a name ending in .rpt is an item file,\n"
    "one ending in .dfn a definitions file. --items or --definitions says it\n"
    "outright, whatever the name.\n"
    "\n"
    "For each item record the text field is also decoded by its Kind: the text of\n"
    "a text item, or the packed parameters of a text between two points, a\n"
    "picture, a character row or a shape. A packed number too large for its field\n"
    "is shown as undecodable.\n"
    "\n"
    "Text is read as Windows-1252 and written as UTF-8. The text output cuts the\n"
    "spaces that fill out fixed-width text fields and writes control characters as\n"
    "\\xNN; --json keeps every text field as stored.\n"
    "\n"
    "An item file must be a whole number of 263-byte records long, a definitions\n"
    "file at least 1024 bytes (only its first 1024 bytes are the record); any other\n"
    "length is reported and the file is not shown.\n"
    "\n"
    "Exit status: 0 printed, 1 the file cannot be read or has the wrong length,\n"
    "2 wrong arguments.";

// Written to the error stream, so that messages do not mix with a listing or a JSON object piped
// from standard output. The stream is a temporary, and its end at the semicolon flushes the line.
void complain(const QString& message)
{
    QTextStream(stderr) << "pavo-inspect: " << message << '\n';
}

// Looks at the ending alone, in either case of letters, so PAVO.RPT is an item file; nothing is
// opened. No match gives an empty value, which main turns into a usage error.
std::optional<FileType> typeByName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (name.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive))
        return FileType::Items;
    if (name.endsWith(QLatin1String(".dfn"), Qt::CaseInsensitive))
        return FileType::Definitions;
    return std::nullopt;
}

// The length check of a type, or an empty text when the length fits.
QString lengthProblem(FileType type, qint64 length)
{
    if (type == FileType::Items) {
        const qint64 record = static_cast<qint64>(PrintItemRecord::kFileSize);
        // Zero is a multiple of the record length too, so an empty item file passes and is shown
        // with 0 records.
        if (length % record == 0)
            return {};
        // Gives the nearest whole lengths on both sides. For 600 bytes and 263-byte records, 600 /
        // 263 is 2, so the text names 2 records of 526 bytes and 3 records of 789.
        return QStringLiteral("%1 bytes long, which is not a whole number of %2-byte item records "
                              "(%3 records would be %4 bytes, %5 records %6 bytes)")
            .arg(length).arg(record)
            .arg(length / record).arg(length / record * record)
            .arg(length / record + 1).arg((length / record + 1) * record);
    }
    const qint64 record = static_cast<qint64>(DefinitionsRecord::kFileSize);
    if (length >= record)
        return {};
    return QStringLiteral("%1 bytes long, too short for the %2-byte definitions record").arg(length).arg(record);
}

// Copies N bytes from offset `at` into an array of exactly one record's size. The caller must keep
// at + N within bytes.size(); main sees to that by refusing wrong lengths and short reads before
// it calls a show function.
template <std::size_t N>
std::array<unsigned char, N> slice(const QByteArray& bytes, qint64 at)
{
    std::array<unsigned char, N> out{};
    std::copy_n(reinterpret_cast<const unsigned char*>(bytes.constData() + at), N, out.begin());
    return out;
}

// Writes the UTF-8 bytes of the document as they are, by their count; a text stream would take
// them through its own encoding.
void writeJson(const QJsonObject& object)
{
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
}

void showItems(const QString& path, const QByteArray& bytes, bool json)
{
    const qint64 recordLength = static_cast<qint64>(PrintItemRecord::kFileSize);
    const qint64 count = bytes.size() / recordLength;
    // Decodes one record when it is asked for, so the text output holds the fields of one record
    // at a time. The index starts at 0: index 2 reads from byte 526 and is shown as record 3.
    const auto recordFields = [&](qint64 index) {
        return itemRecordFields(PrintItemRecord::decode(slice<PrintItemRecord::kFileSize>(bytes, index * recordLength)));
    };

    if (json) {
        QJsonArray records;
        for (qint64 i = 0; i < count; ++i) {
            QJsonObject record = toJson(recordFields(i));
            // Added after toJson, so a field with the key "record" would be replaced by this
            // number.
            record.insert(QStringLiteral("record"), i + 1);
            records.append(record);
        }
        writeJson(QJsonObject{{QStringLiteral("file"), path},
                              {QStringLiteral("type"), QStringLiteral("items")},
                              {QStringLiteral("length"), bytes.size()},
                              {QStringLiteral("recordLength"), recordLength},
                              {QStringLiteral("records"), records}});
        return;
    }
    QTextStream out(stdout);
    out << "File: " << path << " (job item file, " << bytes.size() << " bytes: " << count << " records of "
        << recordLength << " bytes)\n";
    for (qint64 i = 0; i < count; ++i) {
        out << "\nRecord " << i + 1 << '\n';
        writeText(out, recordFields(i), 2);
    }
}

void showDefinitions(const QString& path, const QByteArray& bytes, bool json)
{
    const qint64 recordLength = static_cast<qint64>(DefinitionsRecord::kFileSize);
    // Decoded before the output form is chosen, as both forms show the same fields.
    const Fields fields = definitionsFields(DefinitionsRecord::decode(slice<DefinitionsRecord::kFileSize>(bytes, 0)));

    if (json) {
        writeJson(QJsonObject{{QStringLiteral("file"), path},
                              {QStringLiteral("type"), QStringLiteral("definitions")},
                              {QStringLiteral("length"), bytes.size()},
                              {QStringLiteral("recordLength"), recordLength},
                              {QStringLiteral("record"), toJson(fields)}});
        return;
    }
    QTextStream out(stdout);
    out << "File: " << path << " (definitions file, " << bytes.size() << " bytes: one record of " << recordLength
        << " bytes";
    // A file of 1100 bytes, for instance, gets the note that the 76 bytes after its 1024-byte
    // record are not part of it.
    if (bytes.size() > recordLength)
        out << "; the " << bytes.size() - recordLength << " bytes after it are not part of it";
    out << ")\n\nDefinitions record\n";
    writeText(out, fields, 2);
}

} // namespace

// Checks the arguments first, then the file, and starts a listing once all bytes are in memory, so
// a refused file leaves no partial one.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pavo-inspect"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    parser.addHelpOption();
    const QCommandLineOption itemsOption(QStringLiteral("items"), QStringLiteral("Read the file as a job item file."));
    const QCommandLineOption definitionsOption(QStringLiteral("definitions"),
                                               QStringLiteral("Read the file as a definitions file."));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Write one JSON object for the file instead of text."));
    parser.addOptions({itemsOption, definitionsOption, jsonOption});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The job item file or definitions file."));

    // parse is used rather than process, which would end the program itself on an error; here the
    // error text gets the tool's prefix and the exit status for wrong arguments.
    if (!parser.parse(QCoreApplication::arguments())) {
        complain(parser.errorText() + QStringLiteral(" (see --help)"));
        return kUsageError;
    }
    // parse does not act on the help options, so they are handled here, ahead of the file count:
    // --help alone is not an error.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        QTextStream(stdout) << parser.helpText();
        return kPrinted;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        complain(QStringLiteral("give exactly one file (see --help)"));
        return kUsageError;
    }
    if (parser.isSet(itemsOption) && parser.isSet(definitionsOption)) {
        complain(QStringLiteral("--items and --definitions exclude each other"));
        return kUsageError;
    }

    const QString path = files.front();
    // An option outweighs the name, so --items reads a file called old.dfn as item records. At
    // most one of the two options is set by now.
    std::optional<FileType> type = parser.isSet(itemsOption)         ? FileType::Items
                                   : parser.isSet(definitionsOption) ? FileType::Definitions
                                                                     : typeByName(path);
    if (!type) {
        complain(QStringLiteral("cannot tell from the name \"%1\" which file it is: its name does not end in .rpt "
                                "or .dfn; say --items or --definitions")
                     .arg(path));
        return kUsageError;
    }

    QFile file(path);
    if (!QFileInfo(path).isFile()) {
        complain(QStringLiteral("\"%1\" is not a file").arg(QDir::toNativeSeparators(path)));
        return kFileUnusable;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("cannot open \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return kFileUnusable;
    }
    // Judged by the size before anything is read, so a large file of the wrong length is not
    // loaded.
    if (const QString problem = lengthProblem(*type, file.size()); !problem.isEmpty()) {
        complain(QStringLiteral("\"%1\" is %2").arg(QDir::toNativeSeparators(path), problem));
        return kFileUnusable;
    }
    const QByteArray bytes = file.readAll();
    // readAll has no error result of its own; a read that failed part way shows as fewer bytes
    // than the file's size. The slices rely on the full length.
    if (bytes.size() != file.size()) {
        complain(QStringLiteral("cannot read \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return kFileUnusable;
    }

    if (*type == FileType::Items)
        showItems(path, bytes, parser.isSet(jsonOption));
    else
        showDefinitions(path, bytes, parser.isSet(jsonOption));
    return kPrinted;
}
