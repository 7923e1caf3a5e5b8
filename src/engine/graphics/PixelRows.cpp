/*
 * Blends and copies rows of 32-bit pixels with integer arithmetic meant to agree bit for bit with
 * SDL's software renderer. A blended row passes through up to three loops, eight, four and one
 * pixel wide, each starting at the index where the one before stopped, so all of them must give
 * the same word for the same pair of pixels. A self-check draws one generated picture both through
 * SDL and through these rows and compares the two outputs. Its answer is remembered for each
 * output format.
 */
#include "engine/graphics/PixelRows.h"

#include <SDL.h>

#include <cstring>
#include <map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define PIXEL_ROWS_EIGHT 1  // eight pixels at a time where the processor has the wide registers
#endif

namespace engine::pixels {

namespace {

// The arithmetic that the wide forms must reproduce. For example, 0x80FF0000 over 0xFF0000FF has a
// = 128: red is 255 · 128 >> 8 = 127, blue 255 · 127 >> 8 = 126, and alpha 127 + 126 = 253, giving
// 0xFD7F007E.
std::uint32_t blendPixel(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    // The two ends must bypass the formula, because 255 · 255 >> 8 is 254: a clear pixel would
    // darken the output and an opaque one would lose a step.
    if (a == 0) return d;
    if (a == 255) return s;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
        // Each term is shifted on its own, which can give one less than shifting their sum: 127 +
        // 126 = 253 above, where 255 · 255 >> 8 would be 254. Merging the shifts would change the
        // result.
        std::uint32_t c = ((sc * (shift == 24 ? 255 : a)) >> 8) + ((dc * (255 - a)) >> 8);
        out |= (c > 255 ? 255 : c) << shift;
    }
    return out;
}

#if defined(PIXEL_ROWS_EIGHT)
// The four-pixel form below on eight; returns how many pixels it did.
__attribute__((target("avx2"))) int blendEight(const std::uint32_t* src, std::uint32_t* dst, int count) {
    // This function alone is compiled for AVX2, so the caller must have asked the processor first.
    int i = 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i full = _mm256_set1_epi16(0xFF);
    // One widened pixel is four 16-bit lanes with alpha in the highest; this holds 255 in that
    // lane and zero in the colour lanes.
    const __m256i alphaLane = _mm256_set1_epi64x(0x00FF000000000000LL);
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        const __m256i a = _mm256_and_si256(s, alpha);
        // The comparison fills all 32 bits of a matching pixel, so the result serves as a mask for
        // whole pixels.
        const __m256i solid = _mm256_cmpeq_epi32(a, alpha);
        const __m256i plain = _mm256_or_si256(_mm256_cmpeq_epi32(a, zero), solid);
        // The right answer for clear and opaque pixels alike: the source where opaque, the
        // destination elsewhere.
        const __m256i kept = _mm256_blendv_epi8(d, s, solid);
        const int plainBytes = _mm256_movemask_epi8(plain);
        // All 32 mask bits set reads as -1: no pixel in the group needs blending, so the
        // multiplications are skipped.
        if (plainBytes == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), kept);
            continue;
        }
        // Widening and packing both keep to each 128-bit half, so the pixels stay in order.
        const __m256i sLow = _mm256_unpacklo_epi8(s, zero), sHigh = _mm256_unpackhi_epi8(s, zero);
        const __m256i dLow = _mm256_unpacklo_epi8(d, zero), dHigh = _mm256_unpackhi_epi8(d, zero);
        // Control 0xFF picks lane 3 four times, first for the lower and then for the upper pixel
        // of each half: lanes 0, 0, 255, 128 become 128 in all four.
        const __m256i aLow = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sLow, 0xFF), 0xFF);
        const __m256i aHigh = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sHigh, 0xFF), 0xFF);
        // For a value of 0 to 255, XOR with 255 is 255 − a (128 becomes 127), and OR with 255 is
        // 255, which gives the alpha lane its own factor. Products reach 65025, above the signed
        // 16-bit range, so the right shift has to be the logical one.
        const __m256i low =
            _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sLow, _mm256_or_si256(aLow, alphaLane)), 8),
                             _mm256_srli_epi16(_mm256_mullo_epi16(dLow, _mm256_xor_si256(aLow, full)), 8));
        const __m256i high =
            _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sHigh, _mm256_or_si256(aHigh, alphaLane)), 8),
                             _mm256_srli_epi16(_mm256_mullo_epi16(dHigh, _mm256_xor_si256(aHigh, full)), 8));
        __m256i out = _mm256_packus_epi16(low, high);
        // In a mixed group the clear and opaque pixels are put back from the kept words, since the
        // formula would have turned their 255s into 254s.
        if (plainBytes != 0) out = _mm256_blendv_epi8(out, kept, plain);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), out);
    }
    // A multiple of eight; up to seven pixels remain for the caller.
    return i;
}
#endif

}  // namespace

// With AVX2, a row of 15 pixels is done as 8, then 4, then 3 single ones. The loads and stores are
// the unaligned kind, so a row may start at any pixel.
void blendRow(const std::uint32_t* src, std::uint32_t* dst, int count) {
    int i = 0;
#if defined(PIXEL_ROWS_EIGHT)
    // The processor is asked on the first call only, and the answer is kept for later rows.
    static const bool eight = __builtin_cpu_supports("avx2");
    if (eight) i = blendEight(src, dst, count);
#endif
#if defined(__SSE2__)
    // Four pixels at a time, their channels widened to 16 bits: the products fit, and the
    // shifts and the saturating pack are those of the one-pixel form below.
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i full = _mm_set1_epi16(0xFF);
    const __m128i alphaLane = _mm_set1_epi64x(0x00FF000000000000LL);  // the alpha byte takes s · 255
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i a = _mm_and_si128(s, alpha);
        const __m128i clear = _mm_cmpeq_epi32(a, zero);
        const __m128i solid = _mm_cmpeq_epi32(a, alpha);
        const __m128i plain = _mm_or_si128(clear, solid);
        // SSE2 has no blend instruction, so the choice is made with masks: source bits where
        // opaque, destination bits elsewhere.
        const __m128i kept = _mm_or_si128(_mm_and_si128(solid, s), _mm_andnot_si128(solid, d));
        // Sixteen mask bits, one per byte: all set means four pixels that are each clear or
        // opaque.
        if (_mm_movemask_epi8(plain) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), kept);
            continue;
        }
        const __m128i sLow = _mm_unpacklo_epi8(s, zero), sHigh = _mm_unpackhi_epi8(s, zero);
        const __m128i dLow = _mm_unpacklo_epi8(d, zero), dHigh = _mm_unpackhi_epi8(d, zero);
        // Each pixel's alpha in all four of its lanes.
        const __m128i aLow = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sLow, 0xFF), 0xFF);
        const __m128i aHigh = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHigh, 0xFF), 0xFF);
        const __m128i low = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sLow, _mm_or_si128(aLow, alphaLane)), 8),
                                          _mm_srli_epi16(_mm_mullo_epi16(dLow, _mm_xor_si128(aLow, full)), 8));
        const __m128i high = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sHigh, _mm_or_si128(aHigh, alphaLane)), 8),
                                           _mm_srli_epi16(_mm_mullo_epi16(dHigh, _mm_xor_si128(aHigh, full)), 8));
        const __m128i blended = _mm_packus_epi16(low, high);
        const __m128i out = _mm_or_si128(_mm_andnot_si128(plain, blended), _mm_and_si128(plain, kept));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
#endif
    // Finishes the last few pixels, or the whole row where no wide form is compiled in.
    for (; i < count; ++i) dst[i] = blendPixel(src[i], dst[i]);
}

void copyRow(const std::uint32_t* src, std::uint32_t* dst, int count, std::uint32_t keep) {
    // With every bit kept this is a plain memory copy, so the rows must not overlap, and the count
    // must not be negative because it is cast to an unsigned size.
    if (keep == 0xFFFFFFFFu) {
        std::memcpy(dst, src, static_cast<std::size_t>(count) * 4);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i mask = _mm_set1_epi32(static_cast<int>(keep));
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                         _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), mask));
#endif
    for (; i < count; ++i) dst[i] = src[i] & keep;
}

namespace {

// Draws a picture with every alpha over varied colours through the software renderer, blended
// and copied, and compares each word with the rows above.
bool sameAsRenderer(std::uint32_t format) {
    constexpr int w = 256, h = 12;  // alpha = column; an odd row length leaves a tail too
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, 2 * h, 32, format);
    if (!out) return false;
    // The rows write 0xAARRGGBB words straight into memory, so any other channel order, pixel size
    // or surface that needs locking leaves the renderer null and the answer false.
    const bool layout = out->format->BytesPerPixel == 4 && out->format->Rmask == 0x00FF0000u &&
                        out->format->Gmask == 0x0000FF00u && out->format->Bmask == 0x000000FFu &&
                        (out->format->Amask == 0 || out->format->Amask == 0xFF000000u) && !SDL_MUSTLOCK(out);
    SDL_Renderer* renderer = layout ? SDL_CreateSoftwareRenderer(out) : nullptr;
    // The width of 253 takes a row through each loop: 248 pixels by eights, 4 by four and 1 alone.
    SDL_Texture* picture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w - 3, h)
                 : nullptr;
    bool same = picture != nullptr;
    if (same) {
        // A fixed seed makes the same picture on every run. It must not be zero, since shifts and
        // XORs would then yield zero for ever.
        std::uint32_t seed = 0x2545F491u;
        auto next = [&seed] {
            seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
            return seed;
        };
        std::vector<std::uint32_t> src(static_cast<std::size_t>((w - 3) * h)),
            before(static_cast<std::size_t>(w * 2 * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w - 3; ++x) {
                // Row 0 is opaque and row 1 clear; in the others alpha equals the column, 0 to
                // 252.
                const std::uint32_t a = y == 0 ? 255u : y == 1 ? 0u : static_cast<std::uint32_t>(x);
                src[static_cast<std::size_t>(y * (w - 3) + x)] = (a << 24) | (next() & 0xFFFFFFu);
            }
        for (auto& p : before) p = next();
        // Copied row by row because the surface's pitch may be wider than its pixels.
        for (int y = 0; y < 2 * h; ++y)
            std::memcpy(static_cast<std::uint8_t*>(out->pixels) + y * out->pitch,
                        &before[static_cast<std::size_t>(y * w)], w * 4);
        SDL_UpdateTexture(picture, nullptr, src.data(), (w - 3) * 4);
        SDL_Rect from{0, 0, w - 3, h};
        // The blended picture fills the upper half from column 1 and the copied one the lower half
        // from column 2. The offsets into the expected words below must match these positions.
        SDL_FRect blended{1, 0, static_cast<float>(w - 3), static_cast<float>(h)};
        SDL_FRect copied{2, static_cast<float>(h), static_cast<float>(w - 3), static_cast<float>(h)};
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(renderer, picture, &from, &blended);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_RenderCopyF(renderer, picture, &from, &copied);
        // SDL may queue drawing commands, so the surface is complete only after this flush.
        SDL_RenderFlush(renderer);

        std::vector<std::uint32_t> expected = before;
        // On an output without alpha the renderer leaves the top byte zero, so the copy has to
        // clear it too.
        const std::uint32_t keep = out->format->Amask ? 0xFFFFFFFFu : 0x00FFFFFFu;
        for (int y = 0; y < h; ++y) {
            blendRow(&src[static_cast<std::size_t>(y * (w - 3))], &expected[static_cast<std::size_t>(y * w + 1)],
                     w - 3);
            copyRow(&src[static_cast<std::size_t>(y * (w - 3))], &expected[static_cast<std::size_t>((h + y) * w + 2)],
                    w - 3, keep);
        }
        // Whole rows are compared, so a pixel written beside the picture also counts as a
        // difference.
        for (int y = 0; same && y < 2 * h; ++y)
            same = std::memcmp(static_cast<const std::uint8_t*>(out->pixels) + y * out->pitch,
                               &expected[static_cast<std::size_t>(y * w)], w * 4) == 0;
    }
    // The texture goes before its renderer, and the renderer before the surface it draws on.
    if (picture) SDL_DestroyTexture(picture);
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(out);
    return same;
}

}  // namespace

// A check that could not be carried out is remembered as false, like a mismatch, and is not tried
// again. The map has no lock, so calls must not overlap between threads.
bool matchRenderer(std::uint32_t outputFormat) {
    static std::map<std::uint32_t, bool> known;
    auto it = known.find(outputFormat);
    if (it == known.end()) it = known.emplace(outputFormat, sameAsRenderer(outputFormat)).first;
    return it->second;
}

}  // namespace engine::pixels
