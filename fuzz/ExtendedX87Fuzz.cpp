// The Extended type beside the x87 on arbitrary operand bits. The first byte picks the
// operation; then come the operands' x87 encodings, ten bytes each (significand, then
// sign and exponent), or for the conversion from double eight bytes of a double. An
// encoding the x87 refuses as an operand is first made a valid one of the same class.
#include "tests/support/X87Oracle.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kEncodingSize = 10;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// The operand at the offset, zero bytes past the end; the integer bit set for a
// normal value, cleared for a subnormal; a NaN made quiet.
long double Operand(const std::uint8_t* data, std::size_t size, std::size_t offset) {
    std::uint8_t bytes[kEncodingSize] = {};
    if (offset < size)
        std::memcpy(bytes, data + offset, std::min(kEncodingSize, size - offset));
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);
    const int field = signAndExponent & 0x7FFF;
    if (field == 0)
        significand &= ~kIntegerBit;
    else if (field != 0x7FFF || significand << 1 == 0)
        significand |= kIntegerBit;
    else
        significand |= kIntegerBit | kQuietBit;
    return x87::FromBits(signAndExponent, significand);
}

double DoubleOperand(const std::uint8_t* data, std::size_t size) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, data + 1, std::min(sizeof bits, size - 1));
    return std::bit_cast<double>(bits);
}

constexpr x87::Operation kOperations[] = {
    x87::Operation::Add,    x87::Operation::Subtract,   x87::Operation::Multiply,
    x87::Operation::Divide, x87::Operation::SquareRoot, x87::Operation::ToDouble,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t choice = data[0] % (std::size(kOperations) + 1);
    const std::string disagreement =
        choice == std::size(kOperations)
            ? x87::FromDoubleDisagreement(DoubleOperand(data, size))
            : x87::Disagreement(kOperations[choice], Operand(data, size, 1),
                                Operand(data, size, 1 + kEncodingSize));
    if (!disagreement.empty()) {
        std::fprintf(stderr, "%s\n", disagreement.c_str());
        std::abort();
    }
    return 0;
}
