// What a screen reader is told without a visible change: words said in the
// order they were asked for, each after its own wait and after every word
// before it, whichever window says them; each kept by a notification of its
// own. Time is the test's own, so nothing here hangs on the machine's speed.
#include "app/accessibility/announce.h"
#include "support/announcements.h"
#include "support/reader_events.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;
using testing_support::AnnouncementTime;
using testing_support::ReaderEvents;

// A flood's wait for this many slots filled.
constexpr std::chrono::milliseconds flood(int filled)
{
    return app::kFloodBase + filled * app::kFloodPerSlot;
}

class AnnounceTest : public ::testing::Test {
protected:
    QWidget entry;
    QWidget results;
    ReaderEvents events;
    AnnouncementTime time;
};

TEST_F(AnnounceTest, LaterWordsWaitForEarlierOnesWhateverTheirOwnWait)
{
    // A table of three slots, then a block of two rows: the block's wait is
    // over first, yet it confirms what came after the table.
    app::announceAfterFlood(&entry, QStringLiteral("Таблица вставлена"), 3);
    app::announceAfterFlood(&entry, QStringLiteral("Ячейки вставлены"), 2);
    // Said at once were nothing waiting; on another window, too.
    app::announce(&results, QStringLiteral("Отчет скопирован"));
    EXPECT_EQ(events.announced(), QStringList {});
    EXPECT_EQ(app::waitingAnnouncements(), 3);

    time.pass(flood(2));
    EXPECT_EQ(events.announced(), QStringList {});
    time.pass(flood(3) - flood(2) - 1ms);
    EXPECT_EQ(events.announced(), QStringList {});
    time.pass(1ms);
    EXPECT_EQ(events.announced(),
              (QStringList {"Таблица вставлена", "Ячейки вставлены", "Отчет скопирован"}));
    EXPECT_EQ(app::waitingAnnouncements(), 0);

    // Nothing waits: said at once.
    app::announce(&entry, QStringLiteral("Данные сохранены"));
    EXPECT_EQ(events.announced().value(3), QStringLiteral("Данные сохранены"));
}

TEST_F(AnnounceTest, EachWaitIsCountedFromWhenItsWordsWereAskedFor)
{
    app::announceAfterFlood(&entry, QStringLiteral("Данные открыты"), 0);
    time.pass(flood(0) - 100ms);
    app::announceAfterFlood(&entry, QStringLiteral("Таблица вставлена"), 0);
    time.pass(100ms);
    EXPECT_EQ(events.announced(), QStringList {"Данные открыты"});
    time.pass(flood(0) - 100ms - 1ms);
    EXPECT_EQ(events.announced(), QStringList {"Данные открыты"});
    time.pass(1ms);
    EXPECT_EQ(events.announced(), (QStringList {"Данные открыты", "Таблица вставлена"}));
}

TEST_F(AnnounceTest, TheWordsOfAWindowThatIsGoneAreNeitherSaidNorWaitedFor)
{
    auto comparison = std::make_unique<QWidget>();
    app::announceAfterFlood(comparison.get(), QStringLiteral("Сравнение открыто"), 14);
    app::announceAfterFlood(&entry, QStringLiteral("Ячейки вставлены"), 1);
    comparison.reset();
    EXPECT_EQ(app::waitingAnnouncements(), 1);
    time.pass(flood(1));
    EXPECT_EQ(events.announced(), QStringList {"Ячейки вставлены"});
    EXPECT_EQ(app::waitingAnnouncements(), 0);
}

// A reader reads what showed a moment after it showed: words said together
// must not leave the last of them in the place of the others.
TEST_F(AnnounceTest, WordsSaidTogetherEachKeepANotificationOfTheirOwn)
{
    const QStringList words {"Таблица вставлена", "Ячейки вставлены", "Данные открыты"};
    for (const QString& w : words)
        app::announceAfterFlood(&entry, w, 0);
    time.pass(flood(0));
    const auto shown = events.of(QAccessible::ObjectShow);
    ASSERT_EQ(shown.size(), 3U);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        QAccessibleInterface* notification = QAccessible::accessibleInterface(shown[i].id);
        ASSERT_NE(notification, nullptr);
        EXPECT_EQ(notification->role(), QAccessible::Notification);
        EXPECT_EQ(notification->text(QAccessible::Name).toStdString(),
                  words[static_cast<qsizetype>(i)].toStdString());
        // Found in the window's application, yet within no window.
        EXPECT_EQ(notification->parent(),
                  QAccessible::queryAccessibleInterface(QCoreApplication::instance()));
    }
}

// The program's own clock: the words are said by the event loop once their
// wait is over.
TEST(AnnounceByTheSteadyClock, TheWordsAreSaidOnceTheWaitIsOver)
{
    QWidget window;
    ReaderEvents events;
    app::announceAfterFlood(&window, QStringLiteral("Таблица вставлена"), 0);
    EXPECT_EQ(events.announced(), QStringList {});
    // Only a guard against hanging: the queue says when it is done.
    const QDeadlineTimer failSafe(60s);
    while (app::waitingAnnouncements() > 0 && !failSafe.hasExpired())
        QTest::qWait(10);
    EXPECT_EQ(events.announced(), QStringList {"Таблица вставлена"});
}

}  // namespace
