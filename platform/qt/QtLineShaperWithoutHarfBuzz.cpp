// The line shaper of a build without HarfBuzz (PAVO_WITH_HARFBUZZ_SHAPER=OFF):
// there is none, and every text is laid out by Qt.

#include "QtLineShaper.h"

namespace Pavo::Internal {

struct QtLineShaper::Face {};

std::unique_ptr<QtLineShaper> QtLineShaper::forFont(const QFont&)
{
    return nullptr;
}

bool QtLineShaper::isBuiltIn()
{
    return false;
}

void QtLineShaper::perturbAdvanceForTesting(char16_t, int) {}

bool QtLineShaper::shape(const QString&, Line&)
{
    return false;
}

bool QtLineShaper::advance(const QString&, float&)
{
    return false;
}

QtLineShaper::~QtLineShaper() = default;

} // namespace Pavo::Internal
