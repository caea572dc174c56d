#include "tools/terminal/commands.h"

#include "tools/terminal/titles.h"

namespace standin {

Command ClassifyCommand(int commandId) {
    Command command;
    if (commandId == kNewChartCommand) {
        command.kind = CommandKind::NewChart;
    } else if (commandId == kTesterToggleCommand) {
        command.kind = CommandKind::TesterToggle;
    } else if (commandId == kAboutCommand) {
        command.kind = CommandKind::About;
    } else if (commandId == kSymbolsDialogCommand) {
        command.kind = CommandKind::SymbolsDialog;
    } else if (auto period = PeriodOfTimeframeCommand(commandId)) {
        command.kind = CommandKind::Timeframe;
        command.minutes = period->minutes;
    } else if (commandId >= kFirstTemplateCommand &&
               commandId < kFirstTemplateCommand + kTemplateCommandSlots) {
        command.kind = CommandKind::Template;
        command.index = commandId - kFirstTemplateCommand;
    } else if (commandId >= kFirstSymbolSetCommand &&
               commandId < kFirstSymbolSetCommand + kSymbolSetCommandSlots) {
        command.kind = CommandKind::SymbolSet;
        command.index = commandId - kFirstSymbolSetCommand;
    } else if (commandId >= kFirstSymbolSetCommandMT5 &&
               commandId < kFirstSymbolSetCommandMT5 + kSymbolSetCommandSlots) {
        command.kind = CommandKind::SymbolSet;
        command.index = commandId - kFirstSymbolSetCommandMT5;
        command.metaTrader5 = true;
    }
    return command;
}

const char* CommandKindName(CommandKind kind) {
    switch (kind) {
        case CommandKind::NewChart:
            return "new chart";
        case CommandKind::TesterToggle:
            return "tester toggle";
        case CommandKind::Timeframe:
            return "timeframe";
        case CommandKind::Template:
            return "template";
        case CommandKind::SymbolSet:
            return "symbol set";
        case CommandKind::SymbolsDialog:
            return "symbols dialog";
        case CommandKind::About:
            return "about";
        case CommandKind::Unknown:
            break;
    }
    return "unknown command";
}

InternalKind ClassifyInternal(std::uint32_t wParam, std::uint32_t lParam,
                              std::uint32_t folderMessage) {
    if (wParam == kTickRequestCode && lParam == kTickRequestParameter) {
        return InternalKind::TickRequest;
    }
    if (wParam == kNavigatorRefreshCode) {
        return lParam != 0 && lParam == folderMessage ? InternalKind::NavigatorRefresh
                                                      : InternalKind::RefreshRejected;
    }
    if (wParam > 1 && lParam != 0) return InternalKind::StartProgram;
    return InternalKind::Unknown;
}

const char* InternalKindName(InternalKind kind) {
    switch (kind) {
        case InternalKind::TickRequest:
            return "tick request";
        case InternalKind::NavigatorRefresh:
            return "navigator refresh";
        case InternalKind::RefreshRejected:
            return "refresh rejected";
        case InternalKind::StartProgram:
            return "start program";
        case InternalKind::Unknown:
            break;
    }
    return "unknown code";
}

void TickDetector::OnTickRequest(std::uintptr_t window) {
    std::erase(pending_, window);
    if (pending_.size() == kMaxPending) pending_.erase(pending_.begin());
    pending_.push_back(window);
}

bool TickDetector::OnTickMessage(std::uintptr_t window, std::uint32_t wParam) {
    if (wParam != kTickMessageParameter) return false;
    return std::erase(pending_, window) > 0;
}

}  // namespace standin
