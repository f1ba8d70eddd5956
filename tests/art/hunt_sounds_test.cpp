// The music of the hunt loops without a seam and never clips; each ground has its own boots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "art/sound/hunt.h"

namespace nl {

namespace {

/// The usual size of one sample's step to the next, over the whole piece.
float typicalStep(const std::vector<float>& s) {
    double sum = 0;
    for (std::size_t i = 1; i < s.size(); ++i) sum += std::abs(s[i] - s[i - 1]);
    return static_cast<float>(sum / static_cast<double>(s.size() - 1));
}

}  // namespace

TEST(HuntSounds, EachPieceLoopsWithoutASeamAndNeverClips) {
    for (Ref<Sound> piece : {sounds::chaseMusic(), sounds::nightmareChaseMusic(), sounds::houseMusic()}) {
        SCOPED_TRACE(piece->name);
        const std::vector<float>& s = piece->samples;
        EXPECT_GE(piece->length(), 20);
        EXPECT_LE(piece->length(), 40);
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_LT(peak, 0.95f);
        EXPECT_GT(peak, 0.3f);
        // From the last sample round to the first is a step like any other, not a click.
        EXPECT_LT(std::abs(s.front() - s.back()), 4 * typicalStep(s));
        // Sound all the way through: no second of it falls silent.
        for (std::size_t at = 0; at + Sound::kRate <= s.size(); at += Sound::kRate) {
            float loudest = 0;
            for (std::size_t i = at; i < at + Sound::kRate; ++i) loudest = std::max(loudest, std::abs(s[i]));
            EXPECT_GT(loudest, 0.05f * peak) << "second " << at / Sound::kRate;
        }
    }
}

TEST(HuntSounds, EveryGroundHasFourBootsOrMoreEachAStepOfItsOwn) {
    std::set<std::string> names;
    for (const auto& set : {sounds::bootFloorSteps(), sounds::bootGravelSteps(), sounds::bootWaterSteps()}) {
        EXPECT_GE(set.size(), 4u);
        for (const Ref<Sound>& s : set) {
            EXPECT_TRUE(names.insert(s->name).second) << s->name;
            EXPECT_GT(s->length(), 0.1f);
            EXPECT_LT(s->length(), 1.0f);
            // No step starts or ends with a click.
            EXPECT_LT(std::abs(s->samples.front()), 0.01f);
            EXPECT_LT(std::abs(s->samples.back()), 0.01f);
        }
    }
}

}  // namespace nl
