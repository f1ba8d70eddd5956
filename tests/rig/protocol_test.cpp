// The rig's protocol: one answer a command, failures that do not stop the script, and the exit status.

#include <gtest/gtest.h>

#include <sstream>

#include "desk.h"
#include "rig/rig.h"

namespace nl::rig {
namespace {

// Splits at newlines and drops them. A last line without one still counts, and empty output gives
// no lines, so the size is the number of answers.
std::vector<std::string> lines(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

struct Outcome {
    int status;
    std::vector<std::string> answers;
    std::string err;
};

// Runs a script through the whole command line with the desk's scenes, its answers split into
// lines. Extra arguments stand for what a person would type after the program's name.
Outcome runScript(const std::string& script, std::vector<std::string> args = {}) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = runCommandLine(args, in, out, err, rigtest::registerDesk);
    return {status, lines(out.str()), err.str()};
}

// Ten lines go in and eight answers come out, as the comment and the blank line give none. The
// answers are then matched by position, so a line added to the script shifts the indexes after it.
TEST(RigProtocol, AnswersEachCommandOnceAndGoesOnAfterAFailure) {
    const Outcome r = runScript(
        "# a comment line gives no answer\n"
        "\n"
        "load Desk\n"
        "dance wildly\n"
        "soak 60\n"
        "show Nobody\n"
        "show \"Hidden Bell\"   # a name with a space, then a comment\n"
        "show \"Hidden Bell\n"
        "load Cellar\n"
        "state\n");
    ASSERT_EQ(r.answers.size(), 8u);
    EXPECT_EQ(r.answers[0], R"({"ok":true,"scene":"Desk"})");
    EXPECT_EQ(r.answers[1], R"({"ok":false,"error":"unknown command: dance"})");
    EXPECT_EQ(r.answers[2], R"({"ok":false,"error":"not yet: soak"})");
    EXPECT_EQ(r.answers[3], R"({"ok":false,"error":"no object: Nobody"})");
    EXPECT_NE(r.answers[4].find(R"("ok":true,"name":"Hidden Bell")"), std::string::npos) << r.answers[4];
    EXPECT_EQ(r.answers[5], R"({"ok":false,"error":"unclosed quote"})");
    EXPECT_EQ(r.answers[6], R"({"ok":false,"error":"no scene: Cellar"})");
    // The failed load of Cellar has left Desk as the scene in play.
    EXPECT_NE(r.answers[7].find(R"("ok":true,"scene":"Desk")"), std::string::npos) << r.answers[7];
    // One failure is enough for status 1, even though the last command worked.
    EXPECT_EQ(r.status, 1);
}

TEST(RigProtocol, ExitsZeroWhenEveryCommandWorked) {
    const Outcome r = runScript("load Desk\nwait 0.5\nstate\n");
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.answers.size(), 3u);
    // The time is 31/60 rounded to four places, one sixtieth past the half second asked for. The
    // whole text is compared, so a change in stepping or rounding shows here.
    EXPECT_EQ(r.answers[2], R"({"ok":true,"scene":"Desk","time":0.5167,"timeScale":1})");
}

// The lines lack a name, give a word for a number, a negative wait, two numbers after the object's
// name, an unknown finger action and a letter among the numbers. Just the start of the answer is
// compared, so the wording may change.
TEST(RigProtocol, WrongArgumentsSayHowTheCommandIsUsed) {
    Rig rig({}, rigtest::registerDesk);
    rig.run("load Desk");
    for (const char* line :
         {"show", "wait soon", "wait -1", "put Bell 1 2", "finger 1 sideways 0 0", "view 0 0 0 0 x"}) {
        const std::string answer = rig.run(line);
        EXPECT_NE(answer.find(R"({"ok":false,"error":")"), std::string::npos) << line << " -> " << answer;
    }
}

// Status 2 means the command line itself was refused, as against 1 for a script with a failed
// command. The waiting "state" gets no answer, which shows that nothing is run after a bad option.
TEST(RigCommandLine, RefusesWhatItDoesNotKnowWithExitTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Each case pairs the arguments with a piece of the expected message. The date has the right
    // shape but February has no 30th, so checking the pattern of digits would not be enough to
    // refuse it.
    const Case cases[] = {
        {{"--speed", "2"}, "unknown option --speed"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "many"}, "--seed wants a whole number"},
        {{"--fps", "0"}, "--fps wants 1 to 1000"},
        {{"--size", "1280by720"}, "--size wants WxH"},
        {{"--date", "2026-02-30"}, "--date wants YYYY-MM-DD"},
        {{"one.rig", "two.rig"}, "one script at a time"},
        {{"/nonexistent/bench.rig"}, "cannot read the script"},
    };
    for (const Case& c : cases) {
        const Outcome r = runScript("state\n", c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_TRUE(r.answers.empty()) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST(RigCommandLine, ReadsItsOptions) {
    const ParsedOptions p = parseOptions({"--seed", "7", "--fps", "30", "--size", "800x600", "--date",
                                          "2026-12-24", "--prefs", "p.txt", "walk.rig"});
    ASSERT_FALSE(p.error);
    EXPECT_EQ(p.options.seed, 7u);
    EXPECT_EQ(p.options.fps, 30);
    EXPECT_EQ(p.options.size, ivec2(800, 600));
    EXPECT_EQ(p.options.date, std::chrono::year_month_day(std::chrono::year{2026}, std::chrono::December,
                                                          std::chrono::day{24}));
    EXPECT_EQ(p.options.prefsFile, "p.txt");
    // The one argument that belongs to no option is taken as the script.
    EXPECT_EQ(p.options.script, "walk.rig");
}

TEST(RigLooking, ShowsWidgetsAndTags) {
    Rig rig({}, rigtest::registerDesk);
    rig.run("load Desk");
    EXPECT_EQ(rig.run("show Lamp"),
              R"({"ok":true,"name":"Lamp","path":"Lamp","active":true,"tag":"lamp","position":[2,1,3],)"
              R"("forward":[0,0,1],"playing":[]})");
    EXPECT_NE(rig.run("show Hud/Sign").find(R"("text":"Mind the stairs")"), std::string::npos);
    EXPECT_NE(rig.run("show Switch").find(R"("on":true)"), std::string::npos);
    EXPECT_NE(rig.run("show \"Put Away\"").find(R"("active":false)"), std::string::npos);
    EXPECT_EQ(rig.run("tagged lamp"), R"({"ok":true,"objects":["Lamp"]})");
    EXPECT_EQ(rig.run("hide Lamp"), R"({"ok":true})");
    // Lamp still has its tag, but a hidden object is left out of the list.
    EXPECT_EQ(rig.run("tagged lamp"), R"({"ok":true,"objects":[]})");
    // Hidden or not, Lamp can still be named as the place to put something: Eye takes its
    // position, the same 2, 1, 3 that show gave above.
    EXPECT_NE(rig.run("put Eye Lamp").find(R"("position":[2,1,3])"), std::string::npos);
    EXPECT_EQ(rig.run("load Attic"), R"({"ok":true,"scene":"Attic"})");
    // The tag is looked up in the new scene, so Beam answers and nothing of Desk is left in the
    // list.
    EXPECT_EQ(rig.run("tagged lamp"), R"({"ok":true,"objects":["Beam"]})");
}

// A problem reads as the object's path, its class in brackets and the unset field. The second
// check wants the class names as one unbroken run in alphabetical order, so a class added to the
// desk that sorts between them breaks it.
TEST(RigLooking, AuditNamesEachUnsetReferenceWithItsObjectAndClass) {
    Rig rig({}, rigtest::registerDesk);
    rig.run("load Desk");
    const std::string answer = rig.run("audit");
    EXPECT_NE(answer.find(R"("problems":["Lamp/Pull (BellPull): unset Widget"])"), std::string::npos)
        << answer;
    EXPECT_NE(answer.find(R"("BellPull","Button","Camera","Canvas","Image","Text","Toggle")"),
              std::string::npos)
        << answer;
}

TEST(RigPlaying, TouchesOnlyWhatAFingerCouldReach) {
    Rig rig({}, rigtest::registerDesk);
    rig.run("load Desk");
    // Reading the events also empties them, so this clears what loading left behind and the next
    // reading holds the tap alone.
    rig.run("events");
    EXPECT_EQ(rig.run("tap Bell"), R"({"ok":true})");
    EXPECT_EQ(rig.run("events"), R"({"ok":true,"log":["rang Bell"],"sounds":[],"clips":[]})");
    EXPECT_EQ(rig.run("tap \"Hidden Bell\""),
              R"({"ok":false,"error":"Hidden Bell is covered by Hud/Curtain"})");
    EXPECT_EQ(rig.run("tap \"Put Away\""), R"({"ok":false,"error":"Put Away is hidden"})");
    EXPECT_EQ(rig.run("tap Lamp"), R"({"ok":false,"error":"Lamp is not on the screen"})");
    // A held press rings at its release, like a person lifting a thumb.
    EXPECT_EQ(rig.run("press Bell"), R"({"ok":true})");
    // The refused second press must leave the first one held: no ring is logged until the release,
    // and then just one.
    EXPECT_EQ(rig.run("press Bell"), R"({"ok":false,"error":"Bell is already pressed"})");
    EXPECT_EQ(rig.run("events"), R"({"ok":true,"log":[],"sounds":[],"clips":[]})");
    EXPECT_EQ(rig.run("release Bell"), R"({"ok":true})");
    EXPECT_EQ(rig.run("events"), R"({"ok":true,"log":["rang Bell"],"sounds":[],"clips":[]})");
    // The release above ended the press, so there is nothing left to let go.
    EXPECT_EQ(rig.run("release Bell"), R"({"ok":false,"error":"Bell is not pressed"})");
}

}  // namespace
}  // namespace nl::rig
