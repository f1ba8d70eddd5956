#include "platform/preferences/preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <thread>

namespace nl {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

struct PreferencesTest : ::testing::Test {
    fs::path dir, file;
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("prefs-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        file = dir / "nightlatch" / "preferences";
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    /// A file as the game writes it, with three keys.
    void writeGood() {
        Preferences p(file);
        p.setInt("DifficultyData", 2);
        p.setInt("ExtraTraps", 1);
        p.setFloat("MouseSens", 3.5f);
    }
};

using PreferencesFile = PreferencesTest;
using PreferencesDamage = PreferencesTest;
using PreferencesUnwritable = PreferencesTest;

TEST_F(PreferencesFile, WhatIsWrittenComesBackNextRun) {
    {
        Preferences p(file);  // no folder yet: it is made on the first save
        p.setInt("DifficultyData", -3);
        p.setInt("randomNR", 2147483647);
        p.setFloat("MouseSens", 0.1f);
        p.setFloat("GameVolume", -1e-20f);
    }
    Preferences p(file);
    EXPECT_TRUE(p.warnings().empty());
    EXPECT_EQ(p.getInt("DifficultyData"), -3);
    EXPECT_EQ(p.getInt("randomNR"), 2147483647);
    EXPECT_EQ(p.getFloat("MouseSens"), 0.1f);
    EXPECT_EQ(p.getFloat("GameVolume"), -1e-20f);
    EXPECT_FALSE(p.has("Mirror"));
    EXPECT_EQ(p.getInt("Mirror"), 0);
    EXPECT_EQ(p.getFloat("Mirror"), 0.0f);
    // A key read as the other kind is converted, not lost.
    EXPECT_EQ(p.getFloat("DifficultyData"), -3.0f);
    EXPECT_EQ(p.getInt("MouseSens"), 0);
}

TEST_F(PreferencesFile, AnUnchangedWriteDoesNothing) {
    writeGood();
    Preferences p(file);
    p.setFloat("Broken", NAN);
    p.flush();
    // Mark the file: if it is written again, the mark is gone.
    writeAll(file, readAll(file) + "# mark\n");
    for (int frame = 0; frame < 100; ++frame) {
        p.setInt("DifficultyData", 2);
        p.setFloat("MouseSens", 3.5f);
        p.setFloat("Broken", NAN);
    }
    EXPECT_FALSE(p.dirty());
    p.flush();
    EXPECT_NE(readAll(file).find("# mark"), std::string::npos);
}

TEST_F(PreferencesFile, ChangesReachTheDiskWithinASecondByTick) {
    Preferences p(file);
    p.setInt("Intro", 1);
    const auto changed = std::chrono::steady_clock::now();
    p.tick(changed);  // a slider dragged this frame is not written this frame
    EXPECT_TRUE(p.dirty());
    EXPECT_FALSE(fs::exists(file));
    p.tick(changed + 1s);
    EXPECT_FALSE(p.dirty());
    EXPECT_EQ(Preferences(file).getInt("Intro"), 1);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

// A crash can leave the half-written copy behind, and a link can be planted where it goes: neither
// is written through, and the settings still arrive.
TEST_F(PreferencesFile, ALeftOverCopyOrALinkInItsPlaceIsNotWrittenThrough) {
    const fs::path victim = dir / "victim";
    writeAll(victim, "keep me\n");
    fs::path temp = file;
    temp += ".new";
    fs::create_directories(file.parent_path());
    fs::create_symlink(victim, temp);
    {
        Preferences p(file);
        p.setInt("Items", 1);
    }
    EXPECT_EQ(readAll(victim), "keep me\n");
    EXPECT_EQ(Preferences(file).getInt("Items"), 1);
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
}

// Each damage spoils one line; the other keys survive and the damaged key reads as absent.
TEST_F(PreferencesDamage, ADamagedLineReadsAsAbsentAndTheOthersSurvive) {
    const std::string before = "int DifficultyData=2\nreal MouseSens=3.5\n";
    const std::string after = "int ExtraTraps=1\n";
    struct Case {
        const char* what;
        std::string line;
    };
    const std::string binary = std::string("int Mirror=\0\xff\x01", 14) + "\n";
    for (const Case& c : {Case{"no equals sign", "int Mirror 1\n"}, Case{"no type", "Mirror=1\n"},
                          Case{"unknown type", "text Mirror=1\n"}, Case{"trailing junk", "int Mirror=1x\n"},
                          Case{"too big", "int Mirror=99999999999\n"}, Case{"empty value", "int Mirror=\n"},
                          Case{"bad escape", "int Mi%4rror=1\n"}, Case{"binary", binary},
                          Case{"not a number", "real Mirror=nan\n"}, Case{"infinite", "real Mirror=-inf\n"},
                          Case{"out of range", "real Mirror=1e999\n"}}) {
        SCOPED_TRACE(c.what);
        writeAll(file, before + c.line + after);
        Preferences p(file);
        EXPECT_FALSE(p.has("Mirror"));
        EXPECT_EQ(p.getInt("DifficultyData"), 2);
        EXPECT_EQ(p.getFloat("MouseSens"), 3.5f);
        EXPECT_EQ(p.getInt("ExtraTraps"), 1);
        EXPECT_EQ(p.warnings().size(), 1u);
    }
}

TEST_F(PreferencesDamage, ATruncatedOrBinaryFileKeepsWhatIsWholeAndIsLeftAlone) {
    writeGood();
    const std::string good = readAll(file);
    writeAll(file, good.substr(0, good.size() - 3));  // the last line loses its end
    {
        Preferences p(file);
        EXPECT_EQ(p.has("DifficultyData") + p.has("ExtraTraps") + p.has("MouseSens"), 2);
        EXPECT_EQ(p.warnings().size(), 1u);
    }

    std::string noise;
    for (int i = 0; i < 4000; ++i) noise += static_cast<char>((i * 97 + 13) % 256);
    writeAll(file, noise);
    {
        Preferences p(file);
        EXPECT_FALSE(p.warnings().empty());
        EXPECT_FALSE(p.has("DifficultyData"));
        p.setInt("DifficultyData", 0);  // reading absent as 0 is not a change to the file...
    }
    // ...but a real write is, and then the file is ours again.
    EXPECT_EQ(Preferences(file).getInt("DifficultyData"), 0);
    EXPECT_TRUE(Preferences(file).warnings().empty());
}

TEST_F(PreferencesFile, KeysThatLookLikeTheFormatCannotCorruptIt) {
    const std::vector<std::string> keys = {"a\nint DifficultyData=5", "x=y",       "%41", " spaced out ",
                                           "#not a comment",          "tab\tcr\r", "",    "caf\xc3\xa9"};
    {
        Preferences p(file);
        for (std::size_t i = 0; i < keys.size(); ++i) p.setInt(keys[i], static_cast<int>(i) + 10);
    }
    Preferences p(file);
    EXPECT_TRUE(p.warnings().empty());
    EXPECT_FALSE(p.has("DifficultyData"));
    EXPECT_FALSE(p.has("A"));
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(p.getInt(keys[i]), static_cast<int>(i) + 10) << i;
    const std::string text = readAll(file);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(keys.size()) + 1);
}

// The game plays on with the values in memory, and says so once, however often it tries again.
TEST_F(PreferencesUnwritable, AFolderThatCannotBeWrittenGivesOneLineAndKeepsTheValues) {
    writeAll(dir / "nightlatch", "");  // a file where the folder should be stops even a superuser
    ::testing::internal::CaptureStderr();
    {
        Preferences p(file);
        p.setInt("DifficultyData", 3);
        p.flush();
        p.setInt("DifficultyData", 4);
        p.flush();
        p.tick(std::chrono::steady_clock::now() + 10s);
        EXPECT_EQ(p.getInt("DifficultyData"), 4);
        EXPECT_TRUE(p.dirty());
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(file.string()), std::string::npos) << err;
}

TEST_F(PreferencesUnwritable, AReadOnlyFolderOrFileIsNotTouched) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
    writeGood();
    const std::string good = readAll(file);
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
        fs::permissions(file, fs::perms::owner_read);
        if (folder) fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
        ::testing::internal::CaptureStderr();
        {
            Preferences p(file);
            p.setInt("DifficultyData", 5);
            EXPECT_EQ(p.getInt("DifficultyData"), 5);
        }
        EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(readAll(file), good);
    }
}

}  // namespace
}  // namespace nl
