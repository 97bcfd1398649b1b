#pragma once

#include "../../platform/ColourPicker.h"

#include <deque>
#include <optional>
#include <vector>

namespace Pavo::Internal::test {

// Answers the colour picker from a queue (nothing queued: the user cancels)
// and records the colour each showing opened on.
class ScriptedColourPicker final : public ColourPicker {
public:
    std::deque<std::optional<int32_t>> answers;
    std::vector<int32_t> openedOn;

    std::optional<int32_t> pick(int32_t initial) override
    {
        openedOn.push_back(initial);
        if (answers.empty())
            return std::nullopt;
        const std::optional<int32_t> a = answers.front();
        answers.pop_front();
        return a;
    }
};

} // namespace Pavo::Internal::test
