#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace Pavo::Internal {

// An X position that may still owe the width of a text: the X where the
// text started plus its width, which is measured the first time the X is
// read. A host that places every text itself never reads the X a text ends
// at, and so recording shapes none of those texts. Copies share the one
// measurement; assigning a plain X forgets it.
//
// Xs are made, copied and read on the one thread that records, so what
// they owe is counted without atomic operations: a copy per text costs no
// more than copying a pointer.
class LaterX {
public:
    template <class T>
    class Held;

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
        template <class T>
        friend class Held;
        float start_;
        std::optional<float> x_;
        // The Held that hold it; it goes with the last of them.
        int holders_ = 0;
    };

    // One holder of an Owed of type T (a shared pointer without atomic
    // counting); the Owed is deleted with its last holder.
    template <class T>
    class Held {
    public:
        Held() = default;
        static Held make() { return Held(std::make_unique<T>().release()); }
        Held(const Held& other) : owed_(other.owed_) { hold(); }
        Held(Held&& other) noexcept : owed_(std::exchange(other.owed_, nullptr)) {}
        template <class U>
        Held(Held<U>&& other) noexcept : owed_(std::exchange(other.owed_, nullptr)) // NOLINT: as shared_ptr converts
        {
        }
        Held& operator=(Held other) noexcept
        {
            std::swap(owed_, other.owed_);
            return *this;
        }
        ~Held() { release(); }

        T* operator->() const { return owed_; }
        explicit operator bool() const { return owed_ != nullptr; }
        // How many hold it, this one included; 0 for none.
        int holders() const { return owed_ ? owed_->holders_ : 0; }

    private:
        template <class U>
        friend class Held;
        explicit Held(T* owed) : owed_(owed) { hold(); }
        void hold()
        {
            if (owed_)
                ++owed_->holders_;
        }
        void release()
        {
            if (owed_ && --owed_->holders_ == 0)
                std::unique_ptr<Owed>(owed_).reset();
            owed_ = nullptr;
        }
        T* owed_ = nullptr;
    };

    LaterX() = default;
    LaterX(float x) : x_(x) {} // NOLINT: a plain X is a LaterX that owes nothing
    explicit LaterX(Held<Owed> owed) : owed_(std::move(owed)) {}

    float value() const { return owed_ ? owed_->value() : x_; }
    operator float() const { return value(); } // NOLINT: read as the plain X it stands for

private:
    float x_ = 0;
    Held<Owed> owed_;
};

} // namespace Pavo::Internal
