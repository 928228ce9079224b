// How the learner sees colours: the contrast of two palette colours as the DAC shows them, and
// a check that a piece shown on a panel beside the board stands out from the panel.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "gfx/gfx.h"

namespace testsupport {

// The contrast of two DAC colours: the ratio of their relative luminances, 1 for the same grey
// up to 21 for black against white. 3 is the least a line or an outline needs to be made out.
constexpr double kClearContrast = 3.0;

inline double luminance(uint8_t index) {
    uint8_t c[3];
    NReadPalette(index, &c[0], &c[1], &c[2]);
    double lin[3];
    for (int k = 0; k < 3; ++k) {
        double v = c[k] / 63.0;
        lin[k] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
}

inline double contrast(uint8_t a, uint8_t b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Checks the piece picture drawn at (x, y) in the picture buffer on a panel of colour `panel`.
// The piece's own pixels are those of its picture. Without `outlined`, the pixels around it (the
// eight neighbours of its opaque pixels) are still the panel. With it, each of them is a light
// outline: lighter than the panel, and clearly apart from it wherever the panel alone would not
// stand apart from the darkest piece pixel it touches.
// Needs the DAC set to the file's palette.
inline void expectPanelPiece(int x, int y, int16_t piece, uint8_t panel, bool outlined) {
    // The picture's opaque pixels, found by drawing its silhouette over a blank and taking
    // the buffer back.
    const int x1 = x - 2, y1 = y - 2, w = 27, h = 27;
    auto at = [&](int i, int j) -> uint8_t& { return PixlaneBuffer[(y1 + j) * 320 + x1 + i]; };
    std::vector<uint8_t> shown, mask(w * h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) shown.push_back(at(i, j));
    NFillWind(x1, y1, x1 + w - 1, y1 + h - 1, 0);
    NClrBlob(x, y, piece, 1);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) mask[j * w + i] = at(i, j);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) at(i, j) = shown[j * w + i];
    NPlotBlob(x, y, piece);

    int edge = 0;
    for (int j = 1; j + 1 < h; ++j)
        for (int i = 1; i + 1 < w; ++i) {
            const uint8_t here = shown[j * w + i];
            if (mask[j * w + i]) {
                ASSERT_EQ(at(i, j), here) << "piece " << piece << " pixel " << i << "," << j;
                continue;
            }
            // The darkest piece pixel this one touches, if any.
            int darkest = -1;
            for (int dj = -1; dj <= 1; ++dj)
                for (int di = -1; di <= 1; ++di) {
                    const int k = (j + dj) * w + i + di;
                    if (mask[k] && (darkest < 0 || luminance(shown[k]) < luminance(darkest)))
                        darkest = shown[k];
                }
            const bool touches = darkest >= 0;
            if (outlined && touches &&
                contrast(panel, static_cast<uint8_t>(darkest)) < kClearContrast) {
                ASSERT_GE(contrast(here, panel), kClearContrast)
                    << "piece " << piece << " at " << i << "," << j;
            }
            if (!touches) continue;
            ++edge;
            if (outlined) {
                ASSERT_GT(luminance(here), luminance(panel))
                    << "piece " << piece << " at " << i << "," << j;
            } else {
                ASSERT_EQ(here, panel) << "piece " << piece << " at " << i << "," << j;
            }
        }
    EXPECT_GT(edge, 40) << "piece " << piece;  // the picture was there to look at
}

}  // namespace testsupport
