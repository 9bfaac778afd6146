#include "terminal/app/CommandLine.h"

#include <gtest/gtest.h>

using namespace terminal;

namespace {

CommandLineOptions accepted(const QStringList &arguments) {
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    EXPECT_TRUE(std::holds_alternative<CommandLineOptions>(parsed)) << qPrintable(std::get<QString>(parsed));
    return std::holds_alternative<CommandLineOptions>(parsed) ? std::get<CommandLineOptions>(parsed)
                                                              : CommandLineOptions();
}

QString refused(const QStringList &arguments) {
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    return std::holds_alternative<QString>(parsed) ? std::get<QString>(parsed) : QString();
}

} // namespace

TEST(CommandLine, NothingGivenLeavesTheDefaults) {
    const CommandLineOptions options = accepted({});
    EXPECT_FALSE(options.help);
    EXPECT_TRUE(options.instrument.isEmpty());
    EXPECT_TRUE(options.date.isNull());
    EXPECT_EQ(options.size, QSize(1200, 700));
    EXPECT_EQ(options.ratio, 1.0);
    EXPECT_TRUE(options.appearance.theme.isEmpty()) << "the one chosen last";
    EXPECT_TRUE(options.imports.isEmpty());
    EXPECT_FALSE(options.speed.has_value());
    EXPECT_FALSE(options.volumeInLots.has_value());
    EXPECT_FALSE(options.labelAtStart.has_value());
}

TEST(CommandLine, TheLanguageIsOneOfTwoWords) {
    EXPECT_TRUE(accepted({}).appearance.language.isEmpty()) << "the one kept, or the machine's";
    EXPECT_EQ(accepted({"--language", "en"}).appearance.language, "en");
    EXPECT_EQ(accepted({"--language=zh"}).appearance.language, "zh");
    EXPECT_EQ(refused({"--language", "fr"}), "--language fr: unknown word: give zh or en");
    EXPECT_TRUE(commandLineHelp().contains("--language zh|en"));
}

TEST(CommandLine, AFeedIsAnAddressWithoutSecrets) {
    EXPECT_EQ(accepted({"--feed", "nats://market:4222"}).feed, QString("nats://market:4222"));
    EXPECT_TRUE(accepted({}).feed.isEmpty());
    EXPECT_EQ(accepted({"--history", "postgres://market/history"}).history,
              QString("postgres://market/history"));
    EXPECT_TRUE(accepted({}).history.isEmpty());
    const QString secret = refused({"--history=postgres://me:hush@market/history"});
    EXPECT_TRUE(secret.startsWith("--history: a password does not go with the address")) << qPrintable(secret);
    EXPECT_FALSE(secret.contains("hush"));
    EXPECT_TRUE(refused({"--feed", "market"}).startsWith("--feed: not of the form nats://HOST:PORT"));
    const QString line = refused({"--feed=nats://me:hush@market"});
    EXPECT_TRUE(line.startsWith("--feed: credentials do not go with the address")) << qPrintable(line);
    EXPECT_FALSE(line.contains("hush"));
}

TEST(CommandLine, TakesEveryOption) {
    const CommandLineOptions options =
        accepted({"--instrument", "sh600000",      "--date",  "2026-11-19", "--snapshot", "a b.png",  "--size",
                  "800x600",      "--ratio",       "2",       "--theme",    "light",      "--import", "x.csv",
                  "--import",     "y.csv",         "--speed", "60",         "--market",   "SH",       "--code",
                  "600519",       "--volume-unit", "lots",    "--label",    "start",      "--store",  "s.db"});
    EXPECT_EQ(options.instrument, "SH600000");
    EXPECT_EQ(options.date, QDate(2026, 11, 19));
    EXPECT_EQ(options.snapshot, "a b.png");
    EXPECT_EQ(options.size, QSize(800, 600));
    EXPECT_EQ(options.ratio, 2.0);
    EXPECT_EQ(options.appearance.theme, "light");
    EXPECT_EQ(options.imports, QStringList({"x.csv", "y.csv"}));
    EXPECT_EQ(options.speed, 60.0);
    EXPECT_EQ(options.market, "SH");
    EXPECT_EQ(options.code, "600519");
    EXPECT_EQ(options.volumeInLots, true);
    EXPECT_EQ(options.labelAtStart, true);
    EXPECT_EQ(options.store, "s.db");
}

TEST(CommandLine, AValueMayStandBehindAnEqualsSign) {
    EXPECT_EQ(accepted({"--size=640x480"}).size, QSize(640, 480));
    EXPECT_EQ(accepted({"--snapshot=a=b.png"}).snapshot, "a=b.png");
    EXPECT_EQ(accepted({"--volume-unit=shares"}).volumeInLots, false);
    EXPECT_EQ(accepted({"--label=end"}).labelAtStart, false);
}

TEST(CommandLine, AWallHasOneToThirtySixViewsOfTheRunningDay) {
    EXPECT_EQ(accepted({}).wall, 0);
    EXPECT_EQ(accepted({"--wall", "1"}).wall, 1);
    EXPECT_EQ(accepted({"--wall=36", "--size", "3840x2160"}).wall, 36);
    for (const char *views : {"0", "-1", "37", "2.5", "all", "16x", "99999999999"}) {
        EXPECT_EQ(refused({"--wall", views}),
                  QStringLiteral("--wall %1: no number from 1 to 36: give the number of views, as in 16")
                      .arg(QLatin1String(views)));
    }
    EXPECT_EQ(refused({"--wall", "16", "--snapshot", "a.png"}),
              "--wall 16: shows the running day in a window: leave out --date and --snapshot");
    EXPECT_EQ(refused({"--date", "2026-11-19", "--wall", "4"}),
              "--wall 4: shows the running day in a window: leave out --date and --snapshot");
}

TEST(CommandLine, HelpIsASwitchWithTwoNames) {
    EXPECT_TRUE(accepted({"--help"}).help);
    EXPECT_TRUE(accepted({"-h"}).help);
    EXPECT_EQ(refused({"--help=yes"}), "--help: takes no value: leave out what follows the =");
}

TEST(CommandLine, HelpNamesEveryOption) {
    const QString help = commandLineHelp();
    for (const char *name :
         {"--instrument", "--date", "--snapshot", "--size", "--ratio", "--theme", "--import", "--speed",
          "--market", "--code", "--volume-unit", "--label", "--store", "--wall", "--help"}) {
        EXPECT_TRUE(help.contains(name)) << name;
    }
}

TEST(CommandLine, AnUnknownOptionIsToldWithTheNearestOne) {
    EXPECT_EQ(refused({"--instrumnet", "SH600000"}),
              "--instrumnet: unknown option: did you mean --instrument? see --help");
    EXPECT_EQ(refused({"--them=light"}), "--them: unknown option: did you mean --theme? see --help");
}

TEST(CommandLine, ALooseWordIsUnexpected) {
    EXPECT_EQ(refused({"SH600000"}), "SH600000: unexpected argument, options begin with --: see --help");
    EXPECT_FALSE(refused({""}).isEmpty());
}

TEST(CommandLine, AMissingValueIsTold) {
    EXPECT_EQ(refused({"--size"}), "--size: the value is missing: give it as in --size WxH");
    EXPECT_EQ(refused({"--snapshot", "--ratio", "2"}),
              "--snapshot: the value is missing: give it as in --snapshot FILE");
    EXPECT_FALSE(refused({"--import", ""}).isEmpty());
    EXPECT_FALSE(refused({"--import="}).isEmpty());
}

TEST(CommandLine, BadValuesSayWhatWhyAndWhatToDo) {
    EXPECT_EQ(refused({"--size", "12by7"}),
              "--size 12by7: not of the form WIDTHxHEIGHT: give two numbers of pixels, as in 1200x700");
    EXPECT_EQ(refused({"--size", "479x320"}),
              "--size 479x320: no window is smaller than 480x320: give a larger size, or --snapshot");
    EXPECT_EQ(accepted({"--size", "480x320"}).size, QSize(480, 320));
    EXPECT_EQ(accepted({"--size", "160x160", "--snapshot", "a.png"}).size, QSize(160, 160));
    EXPECT_EQ(refused({"--size", "10x700"}),
              "--size 10x700: outside 160 to 10000 pixels a side: give a size within, as in 1200x700");
    EXPECT_EQ(refused({"--ratio", "0.5"}),
              "--ratio 0.5: no number from 1 to 4: give device pixels per pixel, as in 2");
    EXPECT_EQ(refused({"--speed", "-1"}),
              "--speed -1: no number from 1 to 600: give market seconds a second, as in 60");
    EXPECT_EQ(refused({"--date", "2026-02-30"}),
              "--date 2026-02-30: no date of the calendar: give year-month-day, as in 2026-11-19");
    EXPECT_EQ(refused({"--theme", "blue"}), "--theme blue: unknown word: give dark or light");
    EXPECT_EQ(refused({"--volume-unit", "kilos"}), "--volume-unit kilos: unknown word: give lots or shares");
    EXPECT_EQ(refused({"--label", "middle"}), "--label middle: unknown word: give start or end");
}

TEST(CommandLine, RefusesTheOddNumbers) {
    for (const char *ratio : {"nan", "inf", "", "2x", "4.1", "1e300"}) {
        EXPECT_FALSE(refused({"--ratio", ratio}).isEmpty()) << ratio;
    }
    for (const char *speed : {"nan", "inf", "0", "601", "0.5"}) {
        EXPECT_FALSE(refused({"--speed", speed}).isEmpty()) << speed;
    }
    for (const char *size : {"1200x", "x700", "1200x700x1", "99999999999x700", "-1200x700", "1200x10001"}) {
        EXPECT_FALSE(refused({"--size", size}).isEmpty()) << size;
    }
}

TEST(CommandLine, EveryRefusalIsOneLine) {
    for (const QStringList &arguments : {QStringList{"--size", "1\n2"}, QStringList{"a\nb"},
                                         QStringList{"--x\ny"}, QStringList{"--date", "\n"}}) {
        const QString line = refused(arguments);
        EXPECT_FALSE(line.isEmpty());
        EXPECT_FALSE(line.contains('\n')) << qPrintable(line);
    }
}

TEST(CommandLine, EditDistanceCountsSingleChanges) {
    EXPECT_EQ(editDistance("kitten", "sitting"), 3); // two replaced, one added
    EXPECT_EQ(editDistance("", "abc"), 3);
    EXPECT_EQ(editDistance("SH600000", "sh600000"), 0);
    EXPECT_EQ(editDistance("SH60000", "SH600000"), 1);
    EXPECT_EQ(editDistance("浦发银行", "浦发"), 2);
}

TEST(CommandLine, NearestTextsComeNearestFirst) {
    const QStringList keys{"QQ999999", "SH600000", "SH600519"}; // eight, one and three changes away
    EXPECT_EQ(nearestTexts("SH60000", keys, 2), QStringList({"SH600000", "SH600519"}));
    EXPECT_TRUE(nearestTexts("X", {}, 3).isEmpty());
}

TEST(CommandLine, AnImportIsToldOfItsColumnsAndSessions) {
    const CommandLineOptions options = accepted({"--columns", "open=2,close=3", "--sessions", "file"});
    EXPECT_EQ(options.columns, QStringLiteral("open=2,close=3"));
    EXPECT_TRUE(options.sessionsFromFile);
    EXPECT_FALSE(accepted({"--sessions", "market"}).sessionsFromFile);
    EXPECT_EQ(refused({"--sessions", "both"}), "--sessions both: unknown word: give file or market");
}
