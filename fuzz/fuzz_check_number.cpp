// Arbitrary typed text through the number reading and the entry check.
//
// Input: byte 0 picks the limit pair and how the rest is decoded (UTF-8 or
// Latin-1); byte 1 the value the box held before; the rest is the text.
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/messages.h"
#include "saved_game/check_number.h"

namespace {

// Aborting makes the fuzzer count the input as a failure and keep it.
void fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Two control bytes are required; with exactly two, the typed text is empty, which is tested
    // as well.
    if (size < 2) return 0;
    // Gives an upper index of 1 to 7 and a lower one of 1 to 3. Byte 133 gives 1 + 0 = 1 and 1 +
    // 19 % 3 = 2, and its top bit selects UTF-8.
    const int upperIndex = 1 + data[0] % 7;
    const int lowerIndex = 1 + (data[0] / 7) % 3;
    const bool utf8 = data[0] & 0x80;
    // The signed cast gives whole values from -128 to 127, so byte 255 stands for -1.
    const double oldValue = static_cast<double>(static_cast<std::int8_t>(data[1]));
    const char* text = reinterpret_cast<const char*>(data + 2);
    const qsizetype length = static_cast<qsizetype>(size - 2);
    const QString typed = utf8 ? QString::fromUtf8(text, length) : QString::fromLatin1(text, length);

    const std::optional<double> read = qor::ReadNumber(typed);
    if (read && !std::isfinite(*read)) fail("ReadNumber gave a value that is not finite");
    if (read != qor::ReadNumber(typed)) fail("ReadNumber is not repeatable");

    int boxes = 0;
    int lastStyle = 0;
    // The answerer holds references to the two locals, so it is removed as soon as the check
    // returns.
    platform::setAnswerer([&](const QString&, int style) {
        ++boxes;
        lastStyle = style;
        return platform::Answer::Ok;
    });
    const qor::CheckResult r = qor::CheckNumber(oldValue, typed, upperIndex, lowerIndex);
    platform::setAnswerer({});

    // No value read means a number too large: one exclamation box, an emptied text and the focus
    // back.
    if (!read) {
        if (boxes != 1 || lastStyle != platform::StyleExclamation) fail("too large: not one exclamation box");
        if (!r.text.isEmpty() || !r.refocus || qor::EntryAccepted) fail("too large: box not left empty");
        return 0;
    }
    // Rounds down, not towards zero: 2.7 becomes 2 and -2.5 becomes -3.
    const double number = std::floor(*read);
    if (qor::EntryAccepted) {
        if (boxes != 0 || r.refocus) fail("accepted with a box or the focus back");
        bool ok = false;
        const long long shown = r.text.toLongLong(&ok);
        if (!ok || static_cast<double>(shown) != number) fail("accepted text is not the number rounded down");
        if (shown > qor::UpperLimit(upperIndex) || shown < qor::LowerLimit(lowerIndex))
            fail("accepted outside the limits");
        if (qor::ReadNumber(r.text) != std::optional<double>(static_cast<double>(shown)))
            fail("accepted text reads back otherwise");
    } else {
        if (boxes != 1 || lastStyle != platform::StyleInformation || !r.refocus) fail("refused without one message");
        if (r.text != QString::number(static_cast<long long>(oldValue))) fail("refused without the old value");
        // Compared as doubles, since a refused number may be too large for a long long.
        if (number <= static_cast<double>(qor::UpperLimit(upperIndex)) &&
            number >= static_cast<double>(qor::LowerLimit(lowerIndex)))
            fail("refused inside the limits");
    }
    return 0;
}
