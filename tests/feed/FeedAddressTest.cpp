#include "terminal/feed/FeedAddress.h"
#include "terminal/feed/FeedReport.h"
#include "terminal/feed/FollowedClock.h"
#include "terminal/servers/RetryWait.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace terminal;

namespace {

class FeedAddressTest : public ::testing::Test {
protected:
    ~FeedAddressTest() override {
        for (const char *name : {"TIMESHARE_FEED_USER", "TIMESHARE_FEED_PASSWORD", "TIMESHARE_FEED_TOKEN",
                                 "TIMESHARE_FEED_CREDENTIALS", "TIMESHARE_FEED_CA",
                                 "TIMESHARE_FEED_CERTIFICATE", "TIMESHARE_FEED_KEY"}) {
            qunsetenv(name);
        }
    }
    QString write(const QByteArray &content) {
        QFile file(mFolder.filePath("secret"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    QTemporaryDir mFolder;
    FeedAddress mAddress;
};

} // namespace

TEST_F(FeedAddressTest, HostAndPortAreTaken) {
    EXPECT_EQ(readAddress("nats://market", mAddress).toStdString(), "");
    EXPECT_EQ(mAddress.text().toStdString(), "nats://market:4222");
    EXPECT_EQ(readAddress("tls://[::1]:5000/", mAddress).toStdString(), "");
    EXPECT_EQ(mAddress.text().toStdString(), "tls://[::1]:5000");
}

TEST_F(FeedAddressTest, TheServersOfAClusterStandBesideEachOther) {
    EXPECT_EQ(readAddress("nats://one,nats://two:5000,nats://three/", mAddress).toStdString(), "");
    EXPECT_EQ(mAddress.urls, (QVector<QByteArray>{"nats://one:4222", "nats://two:5000", "nats://three:4222"}));
    for (const char *url : {"nats://one,", ",nats://one", "nats://one,two", "nats://one,nats://a:b@two"}) {
        EXPECT_NE(addressFault(url).toStdString(), "") << url;
    }
    EXPECT_EQ(addressFault("tls://one,nats://two").toStdString(),
              "one server is nats:// and another tls://: give all of one kind");
}

TEST_F(FeedAddressTest, AnythingElseIsRefused) {
    for (const char *url : {"", "market:4222", "http://market", "nats://", "nats:market", "nats://a b",
                            "nats://m/x", "nats://m?x=1", "nats://m#x", "nats://m:99999"}) {
        EXPECT_NE(addressFault(url).toStdString(), "") << url;
    }
}

TEST_F(FeedAddressTest, CredentialsInTheAddressAreRefusedAndNotRepeated) {
    for (const char *url : {"nats://me:hush@market", "nats://hush@market", "tls://me:hush@market:4222"}) {
        const QString fault = addressFault(url);
        EXPECT_THAT(fault.toStdString(), ::testing::HasSubstr("TIMESHARE_FEED_PASSWORD")) << url;
        EXPECT_FALSE(fault.contains("hush"));
    }
}

TEST_F(FeedAddressTest, SecretsComeFromTheEnvironment) {
    qputenv("TIMESHARE_FEED_USER", "me");
    qputenv("TIMESHARE_FEED_PASSWORD", "hush");
    qputenv("TIMESHARE_FEED_CA", "/ca.pem");
    EXPECT_EQ(readAddress("nats://market", mAddress).toStdString(), "");
    EXPECT_EQ(mAddress.user, "me");
    EXPECT_EQ(mAddress.password, "hush");
    EXPECT_EQ(mAddress.caFile, "/ca.pem");
}

TEST_F(FeedAddressTest, SecretsComeFromAFile) {
    qputenv("TIMESHARE_FEED_CREDENTIALS", QFile::encodeName(write("# ours\n\nuser = me\npassword=hu=sh\r\n")));
    EXPECT_EQ(readAddress("nats://market", mAddress).toStdString(), "");
    EXPECT_EQ(mAddress.user, "me");
    EXPECT_EQ(mAddress.password, "hu=sh");
    write("token=abc");
    EXPECT_EQ(readAddress("nats://market", mAddress).toStdString(), "");
    EXPECT_EQ(mAddress.token, "abc");
    write("-----BEGIN NATS USER JWT-----\nx\n");
    EXPECT_EQ(readAddress("nats://market", mAddress).toStdString(), "");
    EXPECT_EQ(mAddress.credentialsFile, QFile::encodeName(mFolder.filePath("secret")));
}

TEST_F(FeedAddressTest, AWrongFileIsToldByItsLineWithoutIt) {
    qputenv("TIMESHARE_FEED_CREDENTIALS", QFile::encodeName(write("user=me\nhush\n")));
    QString fault = readAddress("nats://market", mAddress);
    EXPECT_THAT(fault.toStdString(), ::testing::HasSubstr("secret:2: "));
    EXPECT_FALSE(fault.contains("hush"));
    qputenv("TIMESHARE_FEED_CREDENTIALS", "/nowhere/secret");
    EXPECT_THAT(readAddress("nats://market", mAddress).toStdString(), ::testing::HasSubstr("/nowhere/secret"));
}

TEST_F(FeedAddressTest, APipeAFolderAndALargeFileAreNoFilesOfSecrets) {
    const QByteArray pipe = QFile::encodeName(mFolder.filePath("pipe"));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    for (const QByteArray &path : {pipe, QFile::encodeName(mFolder.path())}) {
        qputenv("TIMESHARE_FEED_CREDENTIALS", path);
        EXPECT_THAT(readAddress("nats://market", mAddress).toStdString(),
                    ::testing::StartsWith(path.toStdString() + ": the file of credentials cannot be read: "));
        qputenv("TIMESHARE_FEED_CREDENTIALS", "");
        qputenv("TIMESHARE_FEED_CA", path);
        EXPECT_THAT(readAddress("nats://market", mAddress).toStdString(),
                    ::testing::StartsWith(path.toStdString() + ": the file of certificates cannot be read: "));
        qputenv("TIMESHARE_FEED_CA", "");
    }
    qputenv("TIMESHARE_FEED_CREDENTIALS", QFile::encodeName(write("user=me\n" + QByteArray(65536, '#'))));
    EXPECT_THAT(readAddress("nats://market", mAddress).toStdString(), ::testing::HasSubstr("secret: "));
    write("user=me\n" + QByteArray(65536 - 8, '#'));
    EXPECT_EQ(readAddress("nats://market", mAddress).toStdString(), "");
}

TEST(RetryWaitTest, WaitsGrowToTheLongest) {
    RetryWait wait;
    for (const int expected : {250, 500, 1000, 2000, 4000, 8000, 8000, 8000}) {
        EXPECT_EQ(wait.next(), expected);
    }
    wait.reset();
    EXPECT_EQ(wait.next(), 250);
}

TEST(FeedReportTest, AGoodFeedSaysNothing) {
    FeedReport report;
    report.line = LineState::Connected;
    EXPECT_EQ(feedText(report).toStdString(), "");
}

TEST(FeedReportTest, WhatIsMissingIsToldWithItsTime) {
    FeedReport report;
    report.lineSince = 1763689261500; // 09:41:01
    EXPECT_EQ(feedText(report).toStdString(), "行情服务器连接不上（自 09:41:01），正在重试，行情停在此时");
    report.line = LineState::Refused;
    EXPECT_EQ(feedText(report).toStdString(), "行情服务器不接受登录凭据（自 09:41:01），行情停在此时");
    report.line = LineState::Connected;
    report.silentSince = 1763689321500;
    EXPECT_EQ(feedText(report).toStdString(), "行情源没有消息（自 09:42:01），行情停在此时");
    report.silentSince = 0;
    report.behind = 2;
    report.behindSince = 1763689321500;
    report.newerSince = 1763689381500;
    EXPECT_EQ(feedText(report).toStdString(),
              "2 个证券的分时数据不全（自 09:42:01），正在补齐；行情源的数据版本高于本程序（自 "
              "09:43:01），这些数据没有显示，请升级本程序");
}

TEST(FollowedClockTest, TheClockIsSetWhenItIsOff) {
    qint64 real = 0;
    SimulatedClock clock(1000000, 1.0, [&real] { return real; });
    FollowedClock followed(clock);
    followed.onBeat({1, 1, 0, 5000000, 60.0});
    EXPECT_EQ(clock.now(), 5000000);
    EXPECT_EQ(clock.pace(), 60.0);
    real += 1000;
    EXPECT_EQ(clock.now(), 5060000);
    followed.onBeat({1, 2, 0, 5050000, 60.0}); // a little late on its way
    EXPECT_EQ(clock.now(), 5060000);
    followed.onBeat({1, 3, 0, 5020000, 60.0});
    EXPECT_EQ(clock.now(), 5020000);
}

TEST(FollowedClockTest, TheClockStopsWithTheMarketAndGoesOnWithIt) {
    qint64 real = 0;
    SimulatedClock clock(1000000, 1.0, [&real] { return real; });
    FollowedClock followed(clock);
    followed.onSilence();
    real += 5000;
    EXPECT_EQ(clock.now(), 1000000);
    followed.onBeat({1, 1, 0, 1000100, 1.0});
    EXPECT_FALSE(clock.isPaused());
    followed.onBeat({1, 2, 0, 1000700, 0.0});
    EXPECT_TRUE(clock.isPaused());
    EXPECT_EQ(clock.now(), 1000700);
}

TEST_F(FeedAddressTest, AKeyAndItsSeedGoTogether) {
    qputenv("TIMESHARE_FEED_CREDENTIALS", QFile::encodeName(write("nkey=UA\nseed=SUB\n")));
    EXPECT_EQ(readAddress("nats://market", mAddress).toStdString(), "");
    EXPECT_EQ(mAddress.nkey, "UA");
    EXPECT_EQ(mAddress.seed, "SUB");
    write("seed=SUB\n");
    EXPECT_EQ(readAddress("nats://market", mAddress).toStdString(),
              "the credentials lack one of nkey= and seed=: give both");
}

TEST_F(FeedAddressTest, ACertificateAndItsKeyGoTogether) {
    qputenv("TIMESHARE_FEED_CERTIFICATE", "/own.pem");
    EXPECT_EQ(readAddress("nats://market", mAddress).toStdString(),
              "one of TIMESHARE_FEED_CERTIFICATE and TIMESHARE_FEED_KEY is missing: give both");
    qputenv("TIMESHARE_FEED_KEY", "/own.key");
    EXPECT_EQ(readAddress("nats://market", mAddress).toStdString(), "");
    EXPECT_EQ(mAddress.certificateFile, "/own.pem");
    EXPECT_EQ(mAddress.keyFile, "/own.key");
}
