#pragma once

#include <QFont>
#include <QString>
#include <QVariant>

#include <map>

namespace Pavo::Internal {

// What the container that hosts the control offers it: named typed values
// with defaults, read when the container loads the control and written when
// it saves it; whether it is in design mode; its ambient font; and a way to
// be told that a property changed.
class PropertyBag {
public:
    virtual ~PropertyBag() = default;
    virtual QVariant read(const QString& key, const QVariant& defaultValue) const = 0;
    virtual void write(const QString& key, const QVariant& value, const QVariant& defaultValue) = 0;
    virtual bool designMode() const = 0;
    virtual QFont ambientFont() const = 0;
    virtual void propertyChanged(const QString& name) = 0;
};

// A bag held in memory: the container of hosts without a form designer, and
// of tests. A value equal to its default is left out, as a form file would.
class InMemoryPropertyBag final : public PropertyBag {
public:
    QVariant read(const QString& key, const QVariant& defaultValue) const override
    {
        const auto it = values_.find(key);
        return it == values_.end() ? defaultValue : it->second;
    }
    void write(const QString& key, const QVariant& value, const QVariant& defaultValue) override
    {
        if (value == defaultValue)
            values_.erase(key);
        else
            values_[key] = value;
    }
    bool designMode() const override { return designMode_; }
    void setDesignMode(bool on) { designMode_ = on; }
    QFont ambientFont() const override { return ambientFont_; }
    void propertyChanged(const QString& name) override { changed_[name] += 1; }
    int timesChanged(const QString& name) const
    {
        const auto it = changed_.find(name);
        return it == changed_.end() ? 0 : it->second;
    }
    bool contains(const QString& key) const { return values_.count(key) != 0; }

private:
    std::map<QString, QVariant> values_;
    std::map<QString, int> changed_;
    bool designMode_ = false;
    QFont ambientFont_;
};

} // namespace Pavo::Internal
