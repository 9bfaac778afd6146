// Addresses of servers of history, and where their passwords come from.

#include "terminal/history/HistoryAddress.h"
#include "terminal/loader/LoadOptions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace terminal;

namespace {

class HistoryAddressTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        qunsetenv("TIMESHARE_HISTORY_USER");
        qunsetenv("TIMESHARE_HISTORY_PASSWORD");
        qunsetenv("TIMESHARE_HISTORY_CREDENTIALS");
    }
    QString credentials(const QByteArray &content) {
        const QString path = mFolder.filePath("credentials");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        qputenv("TIMESHARE_HISTORY_CREDENTIALS", QFile::encodeName(path));
        return path;
    }

    using Hosts = QVector<std::pair<QByteArray, int>>;
    Hosts hosts() const {
        Hosts hosts;
        for (const HistoryAddress::Host &host : mAddress.hosts) {
            hosts.append({host.name, host.port});
        }
        return hosts;
    }

    QTemporaryDir mFolder;
    HistoryAddress mAddress;
};

using Settings = QVector<std::pair<QByteArray, QByteArray>>;

} // namespace

TEST_F(HistoryAddressTest, AnAddressBecomesTheLibrarysSettings) {
    EXPECT_EQ(
        readHistoryAddress("postgres://reader@market:5433/history?sslmode=verify-full&sslrootcert=/etc/ca.pem",
                           mAddress),
        QString());
    EXPECT_EQ(hosts(), (Hosts{{"market", 5433}}));
    EXPECT_EQ(mAddress.settings, (Settings{{"dbname", "history"},
                                           {"user", "reader"},
                                           {"sslmode", "verify-full"},
                                           {"sslrootcert", "/etc/ca.pem"}}));
    EXPECT_EQ(mAddress.password, QByteArray());
    EXPECT_EQ(mAddress.session, QByteArray());
    EXPECT_EQ(mAddress.connectWait.count(), 0);
    EXPECT_EQ(readHistoryAddress("postgresql://market/history", mAddress), QString());
    EXPECT_EQ(hosts(), (Hosts{{"market", 0}}));
    EXPECT_EQ(mAddress.settings, (Settings{{"dbname", "history"}}));
}

TEST_F(HistoryAddressTest, AnAddressNamesSeveralHosts) {
    EXPECT_EQ(readHistoryAddress("postgres://re%2Cader@market-1,market-2:5433,[::1]:5434/history"
                                 "?target_session_attrs=prefer-standby&connect_timeout=3",
                                 mAddress),
              QString());
    EXPECT_EQ(hosts(), (Hosts{{"market-1", 0}, {"market-2", 5433}, {"::1", 5434}}));
    EXPECT_EQ(mAddress.settings, (Settings{{"dbname", "history"}, {"user", "re,ader"}}));
    EXPECT_EQ(mAddress.session, QByteArray("prefer-standby"));
    EXPECT_EQ(mAddress.connectWait.count(), 3);
    for (const char *session : {"any", "read-write", "read-only", "primary", "standby"}) {
        EXPECT_EQ(
            historyAddressFault(QStringLiteral("postgres://a,b/history?target_session_attrs=%1").arg(session)),
            QString());
    }
}

TEST_F(HistoryAddressTest, APasswordInTheAddressIsRefusedAndNotRepeated) {
    for (const char *url :
         {"postgres://reader:hush@market/history", "postgres://:hush@market/history",
          "postgres://market/history?password=hush", "postgres://market/history?PASSWORD=hush",
          "postgres://market/history?sslpassword=hush", "postgres://market/history?passfile=hush",
          "postgres://reader:hush@:no number/history", "postgres://reader:hush@market,other/history",
          "postgres://market,reader:hush@other/history"}) {
        const QString fault = historyAddressFault(url);
        EXPECT_TRUE(fault.startsWith("a password does not go with the address")) << url << qPrintable(fault);
        EXPECT_FALSE(fault.contains("hush"));
        EXPECT_FALSE(fault.contains('\n'));
    }
}

TEST_F(HistoryAddressTest, OtherAddressesAreRefused) {
    for (const char *url : {"", "market", "nats://market/history", "postgres://market", "postgres://market/",
                            "postgres:///history", "postgres://market/a/b", "postgres://market/history#x",
                            "postgres://market,/history", "postgres://market,other:x/history"}) {
        EXPECT_TRUE(historyAddressFault(url).startsWith("not of the form")) << url;
    }
    for (const char *url :
         {"postgres://market/history?dbname=other", "postgres://market/history?options=-c%20x=1",
          "postgres://market/history?sslmode="}) {
        EXPECT_TRUE(historyAddressFault(url).startsWith("a setting behind the ?")) << url;
    }
    EXPECT_TRUE(historyAddressFault("postgres://a,b/history?target_session_attrs=master")
                    .startsWith("target_session_attrs: give any, "));
    for (const char *url :
         {"postgres://a/history?connect_timeout=soon", "postgres://a/history?connect_timeout=-1"}) {
        EXPECT_EQ(historyAddressFault(url), QString("connect_timeout: give a number of seconds"));
    }
}

TEST_F(HistoryAddressTest, UserAndPasswordComeFromTheEnvironment) {
    qputenv("TIMESHARE_HISTORY_USER", "other");
    qputenv("TIMESHARE_HISTORY_PASSWORD", "hush");
    ASSERT_EQ(readHistoryAddress("postgres://reader@market/history", mAddress), QString());
    EXPECT_TRUE(mAddress.settings.contains({"user", "other"}));
    EXPECT_EQ(mAddress.password, QByteArray("hush"));
}

TEST_F(HistoryAddressTest, UserAndPasswordComeFromAFile) {
    credentials("# of the desk\n\n user = other\npassword=a=b \n");
    ASSERT_EQ(readHistoryAddress("postgres://reader@market/history", mAddress), QString());
    EXPECT_TRUE(mAddress.settings.contains({"user", "other"}));
    EXPECT_EQ(mAddress.password, QByteArray("a=b"));
}

TEST_F(HistoryAddressTest, AWrongFileIsToldWithoutItsContent) {
    const QString path = credentials("user=other\nhush\n");
    EXPECT_EQ(readHistoryAddress("postgres://market/history", mAddress),
              path + ":2: no line of credentials: give user= or password=");
    qputenv("TIMESHARE_HISTORY_CREDENTIALS", "/nowhere/credentials");
    EXPECT_TRUE(readHistoryAddress("postgres://market/history", mAddress)
                    .startsWith("/nowhere/credentials: the file of credentials cannot be read"));
}

TEST_F(HistoryAddressTest, APipeIsNoFileOfSecretsOrCertificates) {
    QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const char *name : {"sslrootcert", "sslcert", "sslkey", "sslcrl"}) {
        const QString url = QStringLiteral("postgres://market/history?%1=%2").arg(QLatin1String(name), pipe);
        EXPECT_TRUE(
            readHistoryAddress(url, mAddress).startsWith(pipe + ": the file of certificates cannot be read"))
            << name;
    }
    EXPECT_EQ(readHistoryAddress("postgres://market/history?sslrootcert=/nowhere/ca", mAddress), QString())
        << "told by the library";
    qputenv("TIMESHARE_HISTORY_CREDENTIALS", QFile::encodeName(pipe));
    EXPECT_TRUE(readHistoryAddress("postgres://market/history", mAddress)
                    .startsWith(pipe + ": the file of credentials cannot be read"));
}

TEST(LoadOptionsTest, OptionsAndFiles) {
    const auto parsed = parseLoadOptions({"--history", "postgres://market/history", "a.csv", "--market=SH",
                                          "--code", "600519", "--volume-unit", "lots", "--label=start",
                                          "--sessions", "file", "--columns", "close=2", "b.csv"});
    ASSERT_TRUE(std::holds_alternative<LoadOptions>(parsed));
    const LoadOptions &options = std::get<LoadOptions>(parsed);
    EXPECT_EQ(options.files, (QStringList{"a.csv", "b.csv"}));
    EXPECT_EQ(options.history, QString("postgres://market/history"));
    EXPECT_EQ(options.import.market, QString("SH"));
    EXPECT_EQ(options.import.code, QString("600519"));
    EXPECT_EQ(options.import.volumeInLots, std::optional<bool>(true));
    EXPECT_EQ(options.import.labelAtStart, std::optional<bool>(true));
    EXPECT_TRUE(options.import.sessionsFromFile);
    EXPECT_EQ(options.import.columns, QString("close=2"));
}

TEST(LoadOptionsTest, AFileMayHoldAnEqualsSignAndHelpNeedsNoServer) {
    const auto parsed = parseLoadOptions({"a=b.csv", "--history=postgres://market/history?sslmode=require"});
    ASSERT_TRUE(std::holds_alternative<LoadOptions>(parsed));
    EXPECT_EQ(std::get<LoadOptions>(parsed).files, QStringList{"a=b.csv"});
    EXPECT_EQ(std::get<LoadOptions>(parsed).history, QString("postgres://market/history?sslmode=require"));
    for (const char *word : {"--help", "-h"}) {
        const auto help = parseLoadOptions({word, "--none"});
        ASSERT_TRUE(std::holds_alternative<LoadOptions>(help));
        EXPECT_TRUE(std::get<LoadOptions>(help).help);
    }
    EXPECT_TRUE(std::holds_alternative<QString>(parseLoadOptions({"a.csv"})));
}

TEST(LoadOptionsTest, AWrongOptionIsToldWithoutAnyAddress) {
    const auto wrong = [](const QStringList &arguments) {
        return std::get<QString>(parseLoadOptions(arguments));
    };
    EXPECT_TRUE(wrong({"a.csv"}).startsWith("--history: the server is missing"));
    EXPECT_EQ(wrong({"--histry", "x"}), QString("--histry: unknown option: see --help"));
    EXPECT_EQ(wrong({"--history"}), QString("--history: the value is missing: see --help"));
    EXPECT_EQ(wrong({"--label", "middle"}), QString("--label: unknown word: give start or end"));
    const QString secret = wrong({"--history=postgres://me:hush@market/history"});
    EXPECT_TRUE(secret.startsWith("--history: a password does not go with the address"));
    EXPECT_FALSE(secret.contains("hush"));
}
