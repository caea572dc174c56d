// The MetaTrader 4 setup step (web_steps.h: RunSetupStep) with its outside
// parts replaceable: tests answer the broker choice and the signature check
// themselves, since no signed setup program exists to test with.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "installer/app/win/web_steps.h"

namespace installer::app {

struct SetupSystem {
    std::function<std::optional<std::string>(const InstallerState&)> chooseBroker;
    // The trust verification's answer for the file (0: validly signed); the
    // file is held open, readable only, while it is asked and started.
    std::function<long(const std::wstring& path, void* heldFile)> verifyTrust;
    // The store's host setting ("host" or "host:port").
    std::function<std::string()> storeHost;
    // Tests only: the port of the download and the notification, whose port
    // otherwise follows the scheme (0).
    int portOverride = 0;

    static SetupSystem Real();
};

SetupOutcome RunSetupStepWith(InstallerState& state, const SetupSystem& system);

}  // namespace installer::app
