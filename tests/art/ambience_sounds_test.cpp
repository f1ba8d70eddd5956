// The places' beds and the nightmare's quiet music loop without a seam, sound all the way round and never
// clip; the click is short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/sound/ambience.h"

namespace nl {

namespace {

// The mean jump between neighbouring samples, the yardstick for the loop's seam. It needs at least
// two samples, since n samples have n - 1 jumps.
float typicalStep(const std::vector<float>& s) {
    double sum = 0;
    for (std::size_t i = 1; i < s.size(); ++i) sum += std::abs(s[i] - s[i - 1]);
    return static_cast<float>(sum / static_cast<double>(s.size() - 1));
}

}  // namespace

TEST(AmbienceSounds, EachBedLoopsWithoutASeamAndNeverFallsSilent) {
    for (Ref<Sound> bed :
         {sounds::atticWind(), sounds::caveDrip(), sounds::yardNight(), sounds::nightmareHouseMusic()}) {
        SCOPED_TRACE(bed->name);
        const std::vector<float>& s = bed->samples;
        EXPECT_GE(bed->length(), 10);
        EXPECT_LE(bed->length(), 25);
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_LT(peak, 0.95f);
        EXPECT_GT(peak, 0.3f);
        // A loop plays the first sample straight after the last, so that jump must be of the same
        // order as those inside the bed or it is heard as a click.
        EXPECT_LT(std::abs(s.front() - s.back()), 4 * typicalStep(s));
        for (std::size_t at = 0; at + Sound::kRate <= s.size(); at += Sound::kRate) {
            double energy = 0;
            for (std::size_t i = at; i < at + Sound::kRate; ++i) energy += s[i] * s[i];
            // Root mean square rather than the loudest sample, so a lone spike cannot carry a
            // silent second. A bed peaking at 0.5 needs more than 0.01 in each whole second.
            EXPECT_GT(std::sqrt(energy / Sound::kRate), 0.02f * peak) << "second " << at / Sound::kRate;
        }
    }
}

TEST(AmbienceSounds, TheClickIsATickThatEndsInSilence) {
    const Ref<Sound> click = sounds::panelClick();
    EXPECT_GT(click->length(), 0.01f);
    EXPECT_LT(click->length(), 0.15f);
    EXPECT_LT(std::abs(click->samples.front()), 0.01f);
    EXPECT_LT(std::abs(click->samples.back()), 0.01f);
}

}  // namespace nl
