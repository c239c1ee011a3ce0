/*
 * Serves as the app's announcement clock from construction to destruction; time moves before the
 * due words are said.
 */
#include "announcements.h"

namespace testing_support {

AnnouncementTime::AnnouncementTime() { app::useAnnouncementClock(this); }

AnnouncementTime::~AnnouncementTime() { app::useAnnouncementClock(nullptr); }

void AnnouncementTime::pass(std::chrono::milliseconds time)
{
    now_ += time;
    app::sayDueAnnouncements();
}

}  // namespace testing_support
