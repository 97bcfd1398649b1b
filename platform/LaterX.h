#pragma once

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
    // `width` is called at most once, with no arguments, and returns twips.
    // It is kept beside the rest in one allocation: a text is recorded far
    // more often than its end is read.
    template <class Width>
    LaterX(float start, Width width) : pending_(std::make_shared<PendingWidth<Width>>(start, std::move(width)))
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
        explicit Pending(float from) : start(from) {}
        virtual ~Pending() = default;
        virtual float width() = 0;
        float start;
        std::optional<float> x;
    };
    template <class Width>
    struct PendingWidth final : Pending {
        PendingWidth(float from, Width w) : Pending(from), measure(std::move(w)) {}
        float width() override { return measure(); }
        Width measure;
    };
    float x_ = 0;
    std::shared_ptr<Pending> pending_;
};

} // namespace Pavo::Internal
