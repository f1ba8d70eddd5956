// Each way out has a piece of its own: played once, as loud as the hunt's music without clipping,
// dying on its last chord, and not the same piece as either of the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "art/sound/endings.h"
#include "art/sound/hunt.h"
#include "art/sound/synth.h"

namespace nl {

namespace {

struct Piece {
    const char* way;
    Ref<Sound> sound;
};

std::vector<Piece> endingPieces() {
    return {{"front", sounds::frontEndingMusic()},
            {"cellar", sounds::cellarEndingMusic()},
            {"roof", sounds::roofEndingMusic()}};
}

float peakOf(const std::vector<float>& s) {
    float most = 0;
    for (float v : s) most = std::max(most, std::abs(v));
    return most;
}

/// Loudness in decibels of full scale, over the samples from `from` to `to` seconds.
float rmsDb(const std::vector<float>& s, float from = 0, float to = 1e9f) {
    const auto a = static_cast<std::size_t>(from * Sound::kRate);
    const std::size_t b = std::min(s.size(), static_cast<std::size_t>(to * Sound::kRate));
    double sum = 0;
    for (std::size_t i = a; i < b; ++i) sum += static_cast<double>(s[i]) * s[i];
    return 10 * static_cast<float>(std::log10(sum / static_cast<double>(b - a)));
}

/// How alike two pieces are sample by sample, from -1 to 1.
float likeness(const std::vector<float>& x, const std::vector<float>& y) {
    double xy = 0, xx = 0, yy = 0;
    for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i)
        xy += static_cast<double>(x[i]) * y[i], xx += static_cast<double>(x[i]) * x[i],
            yy += static_cast<double>(y[i]) * y[i];
    return static_cast<float>(xy / std::sqrt(xx * yy));
}

/// How much of a piece's loudness lies above 1 kHz, in decibels.
float brightShareDb(const std::vector<float>& s) {
    // Two filters one after the other, so that little of the low strings leaks through.
    synth::Filter above = synth::Filter::highpass(1000), again = synth::Filter::highpass(1000);
    std::vector<float> bright(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) bright[i] = again(above(s[i]));
    return rmsDb(bright) - rmsDb(s);
}

}  // namespace

TEST(EndingMusic, EachPiecePlaysOnceAsLoudAsTheHuntWithoutClippingAndDiesOnItsLastChord) {
    const float huntLoudness = rmsDb(sounds::chaseMusic()->samples);
    for (const Piece& p : endingPieces()) {
        SCOPED_TRACE(p.way);
        const std::vector<float>& s = p.sound->samples;
        EXPECT_GE(p.sound->length(), 25);
        EXPECT_LE(p.sound->length(), 40);
        const float peak = peakOf(s);
        EXPECT_LT(peak, 0.89f) << "a decibel under full scale";
        EXPECT_NEAR(rmsDb(s), huntLoudness, 2);
        // It comes in and goes out without a click.
        EXPECT_LT(std::abs(s.front()), 0.01f);
        EXPECT_LT(std::abs(s.back()), 0.01f);
        // Sound throughout, then the last chord falling away over its last seconds.
        const float length = p.sound->length();
        for (float at = 1.5f; at + 1 < length - 3; at += 1)
            EXPECT_GT(rmsDb(s, at, at + 1), huntLoudness - 12) << at;
        EXPECT_LT(rmsDb(s, length - 1, length), rmsDb(s, length - 6, length - 4) - 6);
    }
}

TEST(EndingMusic, TheThreeWaysHaveThreePiecesAndTheCellarsIsTheDarkest) {
    const std::vector<Piece> pieces = endingPieces();
    std::set<std::string> names;
    for (const Piece& p : pieces) EXPECT_TRUE(names.insert(p.sound->name).second) << p.sound->name;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_LT(std::abs(likeness(pieces[i].sound->samples, pieces[j].sound->samples)), 0.3f)
                << pieces[i].way << " and " << pieces[j].way;
    // Heard from under the ground.
    const float cellar = brightShareDb(pieces[1].sound->samples);
    EXPECT_LT(cellar, brightShareDb(pieces[0].sound->samples) - 1);
    EXPECT_LT(cellar, brightShareDb(pieces[2].sound->samples) - 1);
}

}  // namespace nl
