#include "shared/computer_id.h"

#include <cstdio>

namespace shared {
namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string ComputerIdFromMachineGuid(std::string_view machineGuid) {
    std::string id(machineGuid.substr(0, kComputerIdMaxLength));
    for (char& c : id) {
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        int value = HexDigitValue(c);
        if (value >= 0) c = ComputerIdConstants::kSubstitution[value];
    }
    return id;
}

std::string ComputerIdFromVolumeSerial(std::optional<std::uint32_t> serial) {
    std::uint32_t value = serial.value_or(ComputerIdConstants::kDefaultSerial);
    char text[16];
    std::snprintf(text, sizeof text, "%08X%04X",
                  static_cast<unsigned>(value ^ ComputerIdConstants::kSerialXor),
                  static_cast<unsigned>((value >> 1) & 0xFFFF));
    return text;
}

}  // namespace shared
