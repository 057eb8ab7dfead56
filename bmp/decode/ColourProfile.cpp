// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ColourProfile.h"

#include "RefusalText.h"

#include <array>
#include <cstdlib>
#include <lcms2.h>
#include <limits>
#include <vector>

namespace {

// The levels of each channel whose every combination is compared with sRGB's.
constexpr std::array<std::uint8_t, 9> kProbeLevels = {0, 1, 32, 64, 128, 160, 200, 254, 255};
// One level of difference is put down to rounding; two count as a change of colour.
constexpr int kLevelsAllowed = 1;

// Spells out the four-character code from its high byte down: 0x434D594B gives "CMYK", and "Lab "
// loses its padding space. Bytes outside printable ASCII become '?', so the message stays
// readable.
std::string SignatureText(cmsColorSpaceSignature space) {
    const auto value = static_cast<std::uint32_t>(space);
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((value >> shift) & 0xFF);
        text += c >= 0x20 && c < 0x7F ? c : '?';
    }
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

} // namespace

// The context keeps a pointer to lastMessage, so a State must stay at one address. It lives behind
// a unique_ptr, and moving a ColourProfile moves only that pointer.
struct ColourProfile::State {
    cmsContext context = nullptr;
    cmsHPROFILE profile = nullptr;
    cmsHPROFILE srgb = nullptr;
    cmsHTRANSFORM transform = nullptr;
    std::string problem;
    std::string lastMessage; // what Little CMS said last
    bool srgbAlready = false;

    // Frees in the reverse order of creation, the context last because the other handles were made
    // in it. Any handle may be null, since the constructor can stop at each step.
    ~State() {
        if (transform != nullptr) {
            cmsDeleteTransform(transform);
        }
        if (srgb != nullptr) {
            cmsCloseProfile(srgb);
        }
        if (profile != nullptr) {
            cmsCloseProfile(profile);
        }
        if (context != nullptr) {
            cmsDeleteContext(context);
        }
    }

    // A problem that is not empty is what marks the profile as malformed, so every early return in
    // the constructor passes through here.
    void fail(const std::string& why) {
        problem = lastMessage.empty() ? why : why + ": " + lastMessage;
    }
};

namespace {

// Called from inside Little CMS: nothing may be thrown through it.
void LogError(cmsContext context, cmsUInt32Number, const char* text) noexcept {
    auto* messages = static_cast<std::string*>(cmsGetContextUserData(context));
    if (messages != nullptr && text != nullptr) {
        try {
            *messages = text;
        } catch (...) {
            messages->clear(); // the problem is said without Little CMS's words
        }
    }
}

// Whether the transform leaves every probe colour within a level of itself.
bool IsIdentity(cmsHTRANSFORM transform) {
    // Nine levels in three channels make 729 colours, or 2916 bytes, in the byte order of
    // TYPE_BGRA_8.
    std::vector<std::uint8_t> pixels;
    for (const std::uint8_t b : kProbeLevels) {
        for (const std::uint8_t g : kProbeLevels) {
            for (const std::uint8_t r : kProbeLevels) {
                pixels.insert(pixels.end(), {b, g, r, 0xFF});
            }
        }
    }
    std::vector<std::uint8_t> out(pixels.size());
    // The count is in pixels, not bytes, hence the division by 4.
    cmsDoTransform(transform, pixels.data(), out.data(),
                   static_cast<cmsUInt32Number>(pixels.size() / 4));
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // The fourth byte is left out: without a flag to copy alpha, Little CMS does not write it,
        // so out holds 0 there against 0xFF.
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(pixels[i + c] - out[i + c]) > kLevelsAllowed) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

ColourProfile::ColourProfile(std::span<const std::uint8_t> bytes, Intent intent)
    : m_state(std::make_unique<State>()) {
    State& s = *m_state;
    s.context = cmsCreateContext(nullptr, &s.lastMessage);
    if (s.context == nullptr) {
        s.fail("not enough memory for the colour profile");
        return;
    }
    // Set before the profile is opened, so that a complaint about its bytes reaches lastMessage
    // and then fail().
    cmsSetLogErrorHandlerTHR(s.context, LogError);
    // Little CMS takes a 32-bit size; the cast below would turn 2^32 + 100 bytes into 100.
    if (bytes.size() > std::numeric_limits<cmsUInt32Number>::max()) {
        s.fail(RefusalText("the colour profile's %zu bytes are more than a profile holds",
                           bytes.size()));
        return;
    }
    s.profile = cmsOpenProfileFromMemTHR(s.context, bytes.data(),
                                         static_cast<cmsUInt32Number>(bytes.size()));
    if (s.profile == nullptr) {
        s.fail(RefusalText("the colour profile (%zu bytes) cannot be read", bytes.size()));
        return;
    }
    const cmsColorSpaceSignature space = cmsGetColorSpace(s.profile);
    // The transform below reads pixels as BGRA, which only an RGB profile can take as input.
    if (space != cmsSigRgbData) {
        s.fail("the colour profile is for " + SignatureText(space) + " pictures, not RGB");
        return;
    }
    s.srgb = cmsCreate_sRGBProfileTHR(s.context);
    if (s.srgb == nullptr) {
        s.fail("not enough memory for the colour profile");
        return;
    }
    // Input and output share one layout, which lets apply() convert in place; with flags 0 the
    // alpha bytes stay as they are. The intent is passed on as a number, so the values of Intent
    // must be those Little CMS uses.
    s.transform = cmsCreateTransformTHR(s.context, s.profile, TYPE_BGRA_8, s.srgb, TYPE_BGRA_8,
                                        static_cast<cmsUInt32Number>(intent), 0);
    if (s.transform == nullptr) {
        s.fail("the colour profile gives no transform to sRGB");
        return;
    }
    s.srgbAlready = IsIdentity(s.transform);
}

// Defaulted here, below State, because destroying the unique_ptr's target needs the complete type.
ColourProfile::~ColourProfile() = default;
ColourProfile::ColourProfile(ColourProfile&&) noexcept = default;
ColourProfile& ColourProfile::operator=(ColourProfile&&) noexcept = default;

// A profile moved from has no state: it changes nothing.
bool ColourProfile::isMalformed() const {
    return m_state == nullptr || !m_state->problem.empty();
}

const std::string& ColourProfile::problem() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string kMovedFrom = "no colour profile";
    return m_state == nullptr ? kMovedFrom : m_state->problem;
}

bool ColourProfile::isSrgb() const {
    return m_state != nullptr && m_state->srgbAlready;
}

void ColourProfile::apply(const DecodedRows& rows) const {
    if (!changesColours() || !rows.isValid()) {
        return;
    }
    const auto stride = static_cast<cmsUInt32Number>(rows.stride);
    // A stride beyond 32 bits cannot be passed to the call at the end, so the rows are converted
    // one at a time; the narrowed stride above is not used on this path.
    if (rows.stride > std::numeric_limits<cmsUInt32Number>::max()) {
        for (std::int32_t y = 0; y < rows.height; ++y) {
            const std::span<std::uint8_t> row = rows.row(y);
            cmsDoTransform(m_state->transform, row.data(), row.data(),
                           static_cast<cmsUInt32Number>(rows.width));
        }
        return;
    }
    // Source and destination are the same buffer with the same stride. The two zeros are the
    // distances between planes, which interleaved pixels do not have.
    cmsDoTransformLineStride(m_state->transform, rows.bytes.data(), rows.bytes.data(),
                             static_cast<cmsUInt32Number>(rows.width),
                             static_cast<cmsUInt32Number>(rows.height), stride, stride, 0, 0);
}
