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
    // What an X owes: where its text started, and the text's width,
    // measured at most once. A surface may keep one and start it anew for a
    // later text once no LaterX holds it any more.
    class Owed {
    public:
        explicit Owed(float start = 0) : start_(start) {}
        virtual ~Owed() = default;
        Owed(const Owed&) = delete;
        Owed& operator=(const Owed&) = delete;

        // Owes the width of a new text, from `start`.
        void restart(float start)
        {
            start_ = start;
            x_.reset();
        }
        float value()
        {
            if (!x_)
                x_ = start_ + width();
            return *x_;
        }

    protected:
        // Twips; called at most once after each start.
        virtual float width() = 0;

    private:
        float start_;
        std::optional<float> x_;
    };

    LaterX() = default;
    LaterX(float x) : x_(x) {} // NOLINT: a plain X is a LaterX that owes nothing
    explicit LaterX(std::shared_ptr<Owed> owed) : owed_(std::move(owed)) {}

    float value() const { return owed_ ? owed_->value() : x_; }
    operator float() const { return value(); } // NOLINT: read as the plain X it stands for

private:
    float x_ = 0;
    std::shared_ptr<Owed> owed_;
};

} // namespace Pavo::Internal
