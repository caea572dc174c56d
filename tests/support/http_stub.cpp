#include "tests/support/http_stub.h"

#include <winsock2.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "shared/base64.h"
#include "shared/win/text.h"
#include "tests/support/json_value.h"
#include "tests/support/winhttp_call.h"

namespace test_support {

namespace {

using namespace std::chrono_literals;

// Wine's own conversions between its Windows and Unix file names; a Linux
// program needs the Unix form of every path it is given.
std::string UnixPath(const std::wstring& windowsPath) {
    using ToUnix = char* CDECL(LPCWSTR);
    const auto toUnix = reinterpret_cast<ToUnix*>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix) throw std::runtime_error("HttpStub runs only under Wine");
    char* unix = toUnix(windowsPath.c_str());
    if (!unix) throw std::runtime_error("no Unix name for " + shared::win::WideToUtf8(windowsPath));
    std::string path(unix);
    ::HeapFree(::GetProcessHeap(), 0, unix);
    return path;
}

std::wstring WindowsPath(const std::string& unixPath) {
    using ToDos = WCHAR* CDECL(const char*);
    const auto toDos = reinterpret_cast<ToDos*>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
    if (!toDos) throw std::runtime_error("HttpStub runs only under Wine");
    WCHAR* dos = toDos(unixPath.c_str());
    if (!dos) throw std::runtime_error("no Windows name for " + unixPath);
    std::wstring path(dos);
    ::HeapFree(::GetProcessHeap(), 0, dos);
    return path;
}

std::string PythonPath() {
    const char* chosen = std::getenv("TRADER_PYTHON3");
    return chosen && *chosen ? chosen : "/usr/bin/python3";
}

std::wstring Quoted(const std::string& utf8) {
    return L"\"" + shared::win::Utf8ToWide(utf8) + L"\"";
}

}  // namespace

std::optional<std::string> HttpStubRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() &&
            ::CompareStringOrdinal(shared::win::Utf8ToWide(key).c_str(), -1,
                                   shared::win::Utf8ToWide(name).c_str(), -1, TRUE) == CSTR_EQUAL) {
            return value;
        }
    }
    return std::nullopt;
}

HttpStub::HttpStub(const std::string& scriptJson) {
    folder_.WriteFile(L"script.json", scriptJson);
    const std::string folder = UnixPath(folder_.path().substr(0, folder_.path().size() - 1));
    const std::string python = PythonPath();
    std::wstring command =
        Quoted(python) + L" " + Quoted(TEST_SUPPORT_HTTPSTUB_SCRIPT) + L" --detach --script " +
        Quoted(folder + "/script.json") + L" --port-file " + Quoted(folder + "/port") + L" --log " +
        Quoted(folder + "/stub.log") + L" --requests-log " + Quoted(folder + "/requests.jsonl") +
        // Guards should the lifeline never open, or never close.
        L" --idle-timeout 60 --max-lifetime 900";
    const std::wstring application = WindowsPath(python);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(application.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &started)) {
        throw std::runtime_error("cannot start " + python + ": error " +
                                 std::to_string(::GetLastError()));
    }
    // Wine gives no handles for a Linux process; close them should it ever do.
    if (started.hThread) ::CloseHandle(started.hThread);
    if (started.hProcess) ::CloseHandle(started.hProcess);

    try {
        WaitUntilServing();
    } catch (...) {
        if (port_) {
            try {
                Control(L"POST", L"exit");
            } catch (const std::exception&) {
            }
        }
        if (winsockStarted_) ::WSACleanup();
        throw;
    }
}

void HttpStub::WaitUntilServing() {
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (!folder_.Exists(L"port")) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("the HTTP stub did not start; its log:\n" + Log());
        }
        std::this_thread::sleep_for(10ms);
    }
    port_ = std::atoi(folder_.ReadFile(L"port").c_str());
    if (port_ <= 0 || port_ > 65535) throw std::runtime_error("bad port file: " + Log());

    WSADATA data;
    winsockStarted_ = ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    lifeline_.reset(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = ::htons(static_cast<u_short>(port_));
    address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
    const char request[] = "GET /__stub/lifeline HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    char answer[64] = {};
    DWORD timeout = 10000;
    ::setsockopt(lifeline_.get(), SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout),
                 sizeof timeout);
    if (!lifeline_ ||
        ::connect(lifeline_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
            0 ||
        ::send(lifeline_.get(), request, sizeof request - 1, 0) != sizeof request - 1 ||
        ::recv(lifeline_.get(), answer, sizeof answer - 1, 0) <= 0 ||
        std::string_view(answer).find(" 200") == std::string_view::npos) {
        throw std::runtime_error("the HTTP stub took no lifeline; its log:\n" + Log());
    }
}

HttpStub::~HttpStub() {
    if (port_) {
        try {
            Control(L"POST", L"exit");
        } catch (const std::exception&) {
            // The closed lifeline stops it as well.
        }
    }
    lifeline_.reset();
    if (winsockStarted_) ::WSACleanup();
    // The stub removes its port file last; after that it touches no file of
    // the folder, which can then go.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (folder_.Exists(L"port") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
}

std::wstring HttpStub::HostAndPort() const {
    return L"127.0.0.1:" + std::to_wstring(port_);
}

std::wstring HttpStub::Url(std::wstring_view target) const {
    return L"http://" + HostAndPort() + std::wstring(target);
}

std::string HttpStub::Control(const wchar_t* method, const wchar_t* command,
                              const std::string& body) const {
    HttpCallRequest request;
    request.method = method;
    request.port = static_cast<WORD>(port_);
    request.target = std::wstring(L"/__stub/") + command;
    request.body = body;
    request.timeoutMs = 5000;
    const auto response = HttpCall(request);
    if (response.error || response.status != 200) {
        throw std::runtime_error("HTTP stub " + shared::win::WideToUtf8(command) + ": error " +
                                 std::to_string(response.error) + ", status " +
                                 std::to_string(response.status) + ": " + response.body);
    }
    return response.body;
}

void HttpStub::SetScript(const std::string& scriptJson) {
    Control(L"POST", L"script", scriptJson);
}

void HttpStub::ClearRequests() {
    Control(L"POST", L"clear");
}

std::vector<HttpStubRequest> HttpStub::Requests() const {
    const auto parsed = ParseJson(Control(L"GET", L"requests"));
    if (!parsed) throw std::runtime_error("HTTP stub: the request list is not JSON");
    std::vector<HttpStubRequest> requests;
    for (const auto& entry : parsed->AsArray()) {
        HttpStubRequest request;
        request.seq = static_cast<int>(entry["seq"].AsNumber());
        request.method = entry["method"].AsString();
        request.target = entry["target"].AsString();
        request.path = entry["path"].AsString();
        request.query = entry["query"].AsString();
        for (const auto& pair : entry["headers"].AsArray()) {
            request.headers.emplace_back(pair.AsArray().at(0).AsString(),
                                         pair.AsArray().at(1).AsString());
        }
        const auto bytes = shared::Base64Decode(entry["body_base64"].AsString());
        if (!bytes) throw std::runtime_error("HTTP stub: bad body_base64");
        request.body.assign(bytes->begin(), bytes->end());
        request.bodyIsText = !entry["body"].IsNull();
        requests.push_back(std::move(request));
    }
    return requests;
}

std::string HttpStub::Log() const {
    try {
        return folder_.Exists(L"stub.log") ? folder_.ReadFile(L"stub.log") : "(no log)";
    } catch (const std::exception&) {
        return "(log not readable)";
    }
}

}  // namespace test_support
