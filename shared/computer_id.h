// The computer identifier: the rules, free of any system call. The Windows
// side reads MachineGuid or the volume serial and hands them here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shared {

// Fixed values that Halden and Tarnwick must share so both compute the same
// identifier on one machine. Changing any of them changes every identifier.
struct ComputerIdConstants {
    // Permutation of "0123456789ABCDEF": digit i becomes kSubstitution[i].
    static constexpr char kSubstitution[17] = "7C0E94B2AF5D1683";
    static constexpr std::uint32_t kSerialXor = 0x5A17C3E9;
    static constexpr std::uint32_t kDefaultSerial = 0x1D4B6F20;
};

inline constexpr std::size_t kComputerIdMaxLength = 99;

// Upper-cases the value and substitutes every hexadecimal digit; other
// characters (the hyphens) stay.
std::string ComputerIdFromMachineGuid(std::string_view machineGuid);

// "%08X%04X" of (serial ^ constant) and ((serial >> 1) & 0xFFFF); the default
// serial stands in when the volume serial could not be read.
std::string ComputerIdFromVolumeSerial(std::optional<std::uint32_t> serial);

}  // namespace shared
