#pragma once

#include "Picture.h"

#include <QString>

#include <memory>
#include <stdexcept>

namespace Pavo::Internal {

// Why a picture file could not be loaded.
class PictureError : public std::runtime_error {
public:
    enum class Reason { Missing, NotAPicture };
    PictureError(Reason reason, const std::string& what) : std::runtime_error(what), reason_(reason) {}
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

// The picture holder: loads picture files. Throws PictureError for a file
// that does not exist (Missing) or that does not decode (NotAPicture).
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    virtual std::unique_ptr<Picture> load(const QString& path) const = 0;
};

} // namespace Pavo::Internal
