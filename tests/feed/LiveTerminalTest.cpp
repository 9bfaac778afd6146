// The terminal's services with a market that comes from a server.

#include "terminal/app/ControlRow.h"
#include "terminal/app/StatusLine.h"
#include "terminal/app/TerminalServices.h"
#include "terminal/market/MarketDate.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifdef TIMESHARE_WITH_NATS
#include "terminal/feed/WireSubject.h"
#include "terminal/feeder/NatsSink.h"
#include "tests/feed/NatsServer.h"

#include <atomic>
#include <thread>
#endif

using namespace terminal;

TEST(StatusLineTest, ATroubleOfTheMarketStandsBesideAllElse) {
    StatusLine line;
    const auto *trouble = line.findChild<QLabel *>("trouble");
    ASSERT_NE(trouble, nullptr);
    EXPECT_TRUE(trouble->isHidden());
    line.setTrouble("行情源没有消息");
    line.say("SH600000");
    EXPECT_FALSE(trouble->isHidden());
    EXPECT_EQ(trouble->text(), QString("行情源没有消息"));
    EXPECT_EQ(line.text(), QString("SH600000"));
    line.setTrouble({});
    EXPECT_TRUE(trouble->isHidden());
}

TEST(ControlRowTest, ThePaceOfAnothersMarketIsNotToBeSet) {
    const ControlRow own;
    EXPECT_TRUE(own.findChild<QPushButton *>("pause")->isEnabled());
    EXPECT_TRUE(own.findChild<QComboBox *>("pace")->isEnabled());
    const ControlRow others(nullptr, false);
    EXPECT_FALSE(others.findChild<QPushButton *>("pause")->isEnabled());
    EXPECT_FALSE(others.findChild<QComboBox *>("pace")->isEnabled());
}

TEST(ControlRowTest, TheListOfDaysIsMadeAnewOnlyWhenItIsAnother) {
    ControlRow row;
    const QVector<QDate> days{QDate(2026, 11, 20), QDate(2026, 11, 19)};
    QSignalSpy taken(row.days()->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy added(row.days()->model(), &QAbstractItemModel::rowsInserted);
    const auto texts = [&row] {
        QStringList list;
        for (int i = 0; i < row.days()->count(); ++i) {
            list.append(row.days()->itemText(i));
        }
        return list;
    };
    row.setDays(days, days[0], days[0]);
    EXPECT_EQ(texts(), QStringList({"2026-11-20 当日", "2026-11-19"}));
    EXPECT_EQ(row.days()->currentIndex(), 0);
    EXPECT_EQ(added.size(), 2);
    row.setDays(days, days[0], days[1]);
    EXPECT_EQ(row.days()->currentIndex(), 1);
    row.setDays(days, days[0], QDate(2026, 11, 18));
    EXPECT_EQ(row.days()->currentIndex(), -1) << "not in it";
    EXPECT_EQ(taken.size() + added.size(), 2);
    row.setDays(days, days[1], days[1]);
    EXPECT_EQ(texts(), QStringList({"2026-11-20", "2026-11-19 当日"}));
    row.setDays({}, days[1], days[1]);
    EXPECT_EQ(texts(), QStringList());
    row.setDays({days[1]}, QDate(), days[1]);
    EXPECT_EQ(texts(), QStringList({"2026-11-19"}));
    EXPECT_EQ(row.days()->currentData().toDate(), days[1]);
}

namespace {

const QDate kMarketDay(2026, 11, 20);

class LiveTerminalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CMarketStore store;
        ASSERT_EQ(store.open(filledPath()), QString());
        ASSERT_EQ(fillStore(store, timeOf(kMarketDay, 600)), QString());
    }
    void SetUp() override {
        mSettings.store = mFolder.filePath("market.db");
        mSettings.config = mFolder.filePath("config.json");
        mSettings.start = timeOf(kMarketDay, 600);
        ASSERT_TRUE(QFile::copy(filledPath(), mSettings.store));
    }
    static QString filledPath() {
        static const QTemporaryDir folder;
        return folder.filePath("filled.db");
    }

    QTemporaryDir mFolder;
    TerminalSettings mSettings;
    QString mError;
};

} // namespace

TEST_F(LiveTerminalTest, AWrongAddressIsToldWithoutIt) {
    mSettings.feed = "nats://me:hush@market";
    EXPECT_EQ(TerminalServices::open(mSettings, mError), nullptr);
    EXPECT_TRUE(mError.startsWith("feed: credentials do not go with the address")) << qPrintable(mError);
    EXPECT_FALSE(mError.contains("hush"));
}

TEST_F(LiveTerminalTest, TheAddressOfTheConfigurationCounts) {
    {
        ConfigService config(mSettings.config);
        config.setValue("feed", "http://market");
    }
    EXPECT_EQ(TerminalServices::open(mSettings, mError), nullptr);
    EXPECT_TRUE(mError.startsWith("feed: not of the form")) << qPrintable(mError);
}

TEST_F(LiveTerminalTest, WithoutAnAddressTheMarketIsItsOwn) {
    const auto services = TerminalServices::open(mSettings, mError);
    ASSERT_NE(services, nullptr) << qPrintable(mError);
    EXPECT_FALSE(services->running().isFollowing());
    EXPECT_EQ(services->running().trouble(), QString());
    EXPECT_TRUE(services->running().setPaused(true));
    EXPECT_TRUE(services->clock().isPaused());
    EXPECT_FALSE(services->feed().dayBars("SH600000", dayOf(kMarketDay)).empty());
}

#ifdef TIMESHARE_WITH_NATS

namespace {

/// Sends two minutes of an instrument and then beats, until it goes.
class SmallFeed {
public:
    SmallFeed(const QString &url, const MinuteBars &bars) : mThread([this, url, bars] { run(url, bars); }) {}
    ~SmallFeed() {
        mIsEnding = true;
        mThread.join();
    }

private:
    void run(const QString &url, const MinuteBars &bars) {
        FeedAddress address;
        LineFailure failure;
        readAddress(url, address);
        const std::unique_ptr<NatsSink> sink = NatsSink::open(address, failure);
        quint64 sequence = 0;
        for (const MinuteBar &bar : bars) {
            WireBar record{WireKind::Minute, 5, ++sequence, 0, dayOf(kMarketDay), 1, bar};
            sink->keep(minuteSubject("SH600000"), encodeWire(record));
        }
        sink->confirm();
        for (quint64 beat = 1; !mIsEnding; ++beat) {
            sink->send(clockSubject(), encodeWire(WireClock{5, beat, 1, timeOf(kMarketDay, 630), 1.0}));
            sink->confirm();
            std::this_thread::sleep_for(std::chrono::milliseconds(20)); // its pace
        }
    }

    std::atomic<bool> mIsEnding{false};
    std::thread mThread;
};

} // namespace

TEST_F(LiveTerminalTest, TheMarketOfTheServerIsShownAndNothingIsMadeUp) {
    TIMESHARE_NEEDS_NATS();
    tests::NatsServer server;
    ASSERT_TRUE(server.start());
    const MinuteBars bars{{timeOf(kMarketDay, 571), 10.0, 10.2, 9.9, 10.1, 10.05, 1000.0, 10050.0},
                          {timeOf(kMarketDay, 572), 10.1, 10.3, 10.0, 10.2, 10.1, 2000.0, 20200.0}};
    auto feed = std::make_unique<SmallFeed>(server.url(), bars);
    mSettings.feed = server.url();
    const auto services = TerminalServices::open(mSettings, mError);
    ASSERT_NE(services, nullptr) << qPrintable(mError);
    ASSERT_TRUE(
        tests::eventually([&] { return services->clock().now() / 1000 == timeOf(kMarketDay, 630) / 1000; }));
    EXPECT_EQ(services->runningDayOf("SH600000"), kMarketDay);
    const int day = dayOf(kMarketDay);
    EXPECT_TRUE(tests::eventually([&] { return services->feed().dayBars("SH600000", day) == bars; }));
    EXPECT_EQ(services->quoteOf("SH600000").price, 10.2);
    EXPECT_TRUE(services->exchange().dayBars("SH600000", day).empty());
    EXPECT_TRUE(services->exchange().trades("SH600000", day).empty());
    EXPECT_FALSE(services->running().setPaused(true));
    EXPECT_FALSE(services->clock().isPaused());
    feed.reset();
    server.kill();
    EXPECT_TRUE(tests::eventually([&] {
        return services->running().trouble().startsWith("行情服务器连接不上（自 ") &&
               services->clock().isPaused();
    }));
    EXPECT_EQ(services->feed().dayBars("SH600000", day), bars) << "the chart goes on with what it has";
}

#endif
