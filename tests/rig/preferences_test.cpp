// A preferences file the rig cannot trust or cannot write: it says so, plays on, and loses nothing
// it could keep.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "desk.h"
#include "platform/preferences/preferences.h"
#include "rig/rig.h"

namespace nl::rig {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, not an error, so callers that need real
// contents check for empty.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller's next line reads it.
void writeAll(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

struct Outcome {
    int status;
    std::string out, err;
};

Outcome runWith(const fs::path& prefs, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    // Complaints may come through the stream handed in or the process's own stderr. Both are
    // joined into err, so the tests need not care which way a message took.
    testing::internal::CaptureStderr();
    const int status = runCommandLine({"--prefs", prefs.string()}, in, out, err, rigtest::registerDesk);
    return {status, out.str(), err.str() + testing::internal::GetCapturedStderr()};
}

// Each test gets a folder named by process and test, so runs side by side cannot spoil each
// other's files, and starts from three saved values whose bytes are kept in good.
class RigPreferences : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("rig-prefs-" + std::to_string(getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "preferences";
        Preferences p(file);
        p.setInt("DifficultyData", 2);
        p.setInt("ExtraTraps", 1);
        p.setFloat("MouseSens", 3.5f);
        // The flush must come before the read below, which takes the file's bytes as the undamaged
        // copy.
        p.flush();
        good = readAll(file);
        ASSERT_FALSE(good.empty());
    }
    void TearDown() override {
        // The read-only test takes away the folder's write permission, and without it the files
        // inside could not be removed.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    fs::path dir, file;
    std::string good;
};

TEST_F(RigPreferences, ATruncatedFileKeepsItsWholeLines) {
    // Cut the last line in half: the keys before it survive.
    const std::size_t lastLine = good.rfind('\n', good.size() - 2);
    ASSERT_NE(lastLine, std::string::npos);
    // The search starts before the closing newline, so it finds the one that ends the line before
    // last. With "ab\ncdef\n" that is index 2, and keeping 2 + 3 characters leaves "ab\ncd".
    writeAll(file, good.substr(0, lastLine + 3));
    Preferences probe(file);
    int survivors = 0;
    // Survivors are counted, not named, so the test does not depend on which key the file puts
    // last.
    for (const char* key : {"DifficultyData", "ExtraTraps", "MouseSens"}) survivors += probe.has(key);
    EXPECT_EQ(survivors, 2);

    const Outcome r = runWith(file, "pref DifficultyData\npref ExtraTraps\npref MouseSens\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find(file.string()), std::string::npos)
        << "the damage is reported with the file: " << r.err;
    // Two of the three values still read as written.
    int kept = (r.out.find(R"({"ok":true,"value":2})") != std::string::npos) +
               (r.out.find(R"({"ok":true,"value":1})") != std::string::npos) +
               (r.out.find(R"({"ok":true,"value":3.5})") != std::string::npos);
    EXPECT_EQ(kept, 2) << r.out;
}

TEST_F(RigPreferences, ABinaryFileIsReportedAndLeftAlone) {
    std::string noise;
    // 37 is odd, so the first 256 steps go through each byte value once, zeros and newlines among
    // them: 11, 48, 85 and so on.
    for (int i = 0; i < 600; ++i) noise += static_cast<char>((i * 37 + 11) % 256);
    writeAll(file, noise);
    const Outcome r = runWith(file, "load Desk\npref DifficultyData\nwait 1\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.err.find(file.string()), std::string::npos) << r.err;
    EXPECT_NE(r.out.find(R"({"ok":true,"value":0,"absent":true})"), std::string::npos) << r.out;
    // Nothing was written, so nothing of it was thrown away.
    EXPECT_EQ(readAll(file), noise);
}

TEST_F(RigPreferences, AFolderThatCannotBeWrittenKeepsTheValuesInPlay) {
    // A file where the folder should be stops even a superuser.
    writeAll(dir / "blocked", "");
    const fs::path unwritable = dir / "blocked" / "preferences";
    const Outcome r = runWith(unwritable, "pref DifficultyData 3\npref DifficultyData\nload Desk\nstate\n");
    EXPECT_EQ(r.status, 0) << r.out;
    // A value that is set but not saved still answers ok, which is why the exit status above stays
    // 0.
    EXPECT_NE(r.out.find(R"({"ok":true,"value":3,"saved":false})"), std::string::npos) << r.out;
    EXPECT_NE(r.err, "") << "one clear line says the preferences could not be saved";
    EXPECT_NE(r.out.find(R"("scene":"Desk")"), std::string::npos) << "and the game plays on";
}

TEST_F(RigPreferences, AReadOnlyFileIsNotTouched) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
    fs::permissions(file, fs::perms::owner_read);
    // Read and execute let the file be opened, but nothing in the folder can be created, renamed
    // or deleted, so swapping in a new file is barred as well as writing to the old one.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const Outcome r = runWith(file, "pref DifficultyData 4\npref DifficultyData\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find(R"("value":4)"), std::string::npos) << r.out;
    EXPECT_NE(r.err, "");
    EXPECT_EQ(readAll(file), good);
}

}  // namespace
}  // namespace nl::rig
