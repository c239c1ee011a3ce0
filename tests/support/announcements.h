#pragma once

#include "app/accessibility/announce.h"

#include <chrono>

namespace testing_support {

// The clock of the announcements' waits while it lives, moved by the test
// alone: what a test checks of their waits and their order does not hang on
// how fast the machine is. Made while no words wait.
class AnnouncementTime : public app::AnnouncementClock {
public:
    AnnouncementTime();
    ~AnnouncementTime() override;
    AnnouncementTime(const AnnouncementTime&) = delete;
    AnnouncementTime& operator=(const AnnouncementTime&) = delete;

    std::chrono::milliseconds now() const override { return now_; }

    // Time moves on; the words whose waits are over are said.
    void pass(std::chrono::milliseconds time);

private:
    std::chrono::milliseconds now_ {0};
};

}  // namespace testing_support
