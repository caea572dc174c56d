#include "installer/app/install_sequence.h"

namespace installer::app {

bool InstallEachCopy(const std::vector<std::string>& copies,
                     const std::function<bool(const std::string& copy)>& installOne) {
    for (const std::string& copy : copies) {
        if (!installOne(copy)) return false;
    }
    return true;
}

}  // namespace installer::app
