#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace Pavo::Internal {

// An X position that may still owe the width of a text: the X where the
// text started plus its width, which is measured the first time the X is
// read. A host that places every text itself never reads the X a text ends
// at, and so recording shapes none of those texts. Copies share the one
// measurement; assigning a plain X forgets it.
class LaterX {
public:
    LaterX() = default;
    LaterX(float x) : x_(x) {} // NOLINT: a plain X is a LaterX that owes nothing
    LaterX(float start, std::function<float()> width)
        : pending_(std::make_shared<Pending>(Pending{start, std::move(width), std::nullopt}))
    {
    }

    float value() const
    {
        if (!pending_)
            return x_;
        if (!pending_->x)
            pending_->x = pending_->start + pending_->width();
        return *pending_->x;
    }
    operator float() const { return value(); } // NOLINT: read as the plain X it stands for

private:
    struct Pending {
        float start;
        std::function<float()> width;
        std::optional<float> x;
    };
    float x_ = 0;
    std::shared_ptr<Pending> pending_;
};

} // namespace Pavo::Internal
