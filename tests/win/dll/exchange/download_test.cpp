// Downloads against the HTTP stub: the steps with the system's request object
// and the shell and signature check replaced (nothing downloaded is started),
// the request object's failures with a stand-in, and the export and the page
// member through Halden.dll with every system part real on the paths that
// open nothing (refused statuses, unsigned programs).
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>
#include <oleauto.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dll/exchange/win/download.h"
#include "shared/win/unique_socket.h"
#include "tests/support/halden_library.h"
#include "tests/support/http_stub.h"
#include "tests/support/registry_override.h"
#include "tests/support/temp_folder.h"
#include "tests/win/dll/exchange/page_calls.h"
#include "tests/win/dll/exchange/terminal_fixture.h"
#include "tests/win/dll/script/page_object.h"

namespace {

using halden::exchange::DownloadResult;
using halden::exchange::DownloadSystem;

constexpr LONG kNoSignature = static_cast<LONG>(0x800B0100);  // TRUST_E_NOSIGNATURE
constexpr std::uint32_t kTick = 0x00ABCDEF;

std::string AllByteValues() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    return bytes;
}

std::string Base64(const std::string& bytes) {
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                     (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
    }
    if (i + 1 == bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                     (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// Several megabytes, not a repetition of one short block.
std::string LargeBody() {
    std::string bytes(6 * 1024 * 1024 + 17, '\0');
    std::uint32_t state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

std::string StubScript() {
    return R"({"routes": [
        {"path": "/setup.bin", "response": {"body_base64": ")" +
           Base64(AllByteValues()) +
           R"(", "headers": {"Content-Type": "application/octet-stream"}}},
        {"path": "/page.html", "response": {"body": "<html>text, not bytes</html>",
                                             "headers": {"Content-Type": "text/html"}}},
        {"path": "/empty", "response": {"status": 204}},
        {"path": "/large.bin", "response": {"body_base64": ")" +
           Base64(LargeBody()) + R"("}},
        {"path": "/withheld", "response": {"status": 246, "body": "not to be saved"}},
        {"path": "/moved", "response": {"status": 305, "body": "elsewhere"}},
        {"path": "/failed", "response": {"status": 500, "body": "server fault"}}
    ]})";
}

// A port of 127.0.0.1 that nothing listens on.
int RefusedPort() {
    WSADATA data;
    ::WSAStartup(MAKEWORD(2, 2), &data);
    shared::win::UniqueSocket probe(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe.get(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    int length = sizeof address;
    ::getsockname(probe.get(), reinterpret_cast<sockaddr*>(&address), &length);
    int port = ntohs(address.sin_port);
    probe.reset();
    ::WSACleanup();
    return port;
}

// The downloads' files in a folder (other programs keep files of their own in
// the temporary folder).
std::vector<std::wstring> FilesIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW((folder + L"mt4*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(name);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

class StubServer {
  public:
    static test_support::HttpStub& Get() {
        static test_support::HttpStub stub(StubScript());
        return stub;
    }
};

// The system's request object; the temporary folder, tick count, signature
// check and shell are the test's, and record what they were given.
class Downloads : public ::testing::Test {
  protected:
    Downloads() {
        system_ = halden::exchange::SystemDownload();
        system_.temporaryFolder = [this] { return temp_.path(); };
        system_.tickCount = [] { return kTick; };
        system_.terminalFolder = [] { return std::wstring(L"C:\\Terminal Folder"); };
        system_.verifySignature = [this](const std::wstring& path, HANDLE file) {
            verified_.push_back(path);
            heldDuringCheck_ = IsHeld(path) && file != nullptr && file != INVALID_HANDLE_VALUE;
            return verifierAnswer_;
        };
        system_.open = [this](const std::wstring& path, const std::wstring& folder) {
            opened_.push_back(path);
            openedWith_ = folder;
            savedWhenOpened_ = ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES
                                   ? exchange_test::ReadWholeFile(path)
                                   : std::string();
            return shellAnswer_;
        };
    }

    // Nobody else may change or delete the file while it is checked and started.
    static bool IsHeld(const std::wstring& path) {
        HANDLE writer =
            ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
        if (writer != INVALID_HANDLE_VALUE) {
            ::CloseHandle(writer);
            return false;
        }
        return !::DeleteFileW(path.c_str());
    }

    DownloadResult Run(const std::wstring& target, std::int32_t flags) {
        return halden::exchange::Download(StubServer::Get().Url(target), flags, system_);
    }

    test_support::TempFolder temp_;
    DownloadSystem system_;
    LONG verifierAnswer_ = 0;
    std::intptr_t shellAnswer_ = 42;
    std::vector<std::wstring> verified_;
    std::vector<std::wstring> opened_;
    std::wstring openedWith_;
    std::string savedWhenOpened_;
    bool heldDuringCheck_ = false;
};

TEST_F(Downloads, SavedFileIsNamedByTickAndFlagAndKeptOnceOpened) {
    const struct {
        std::int32_t flags;
        const wchar_t* name;
        bool checked;
    } cases[] = {
        {1, L"mt400ABCDEF.zip", false},
        {0, L"mt400ABCDEF.exe", true},
        {2, L"mt400ABCDEF.exe", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        verified_.clear();
        opened_.clear();
        EXPECT_EQ(Run(L"/setup.bin", c.flags), DownloadResult::kOpened);
        ASSERT_EQ(opened_.size(), 1u);
        EXPECT_EQ(Narrow(opened_[0]), Narrow(temp_.path() + c.name));
        EXPECT_EQ(Narrow(openedWith_), "C:\\Terminal Folder");
        EXPECT_EQ(savedWhenOpened_, AllByteValues());
        EXPECT_EQ(temp_.ReadFile(c.name), AllByteValues());  // left in place
        EXPECT_EQ(verified_.size(), c.checked ? 1u : 0u);
        if (c.checked) {
            EXPECT_TRUE(heldDuringCheck_);
        }
        ::DeleteFileW((temp_.path() + c.name).c_str());
    }
}

TEST_F(Downloads, ProgramFailingTheSignatureCheckIsNeverOpenedAndIsDeleted) {
    for (LONG answer : {kNoSignature, static_cast<LONG>(0x800B0111) /* explicit distrust */,
                        static_cast<LONG>(0x80096010) /* bad digest */, LONG(1)}) {
        SCOPED_TRACE(answer);
        verifierAnswer_ = answer;
        EXPECT_EQ(Run(L"/setup.bin", 0), DownloadResult::kNotOpened);
        EXPECT_TRUE(opened_.empty());
        EXPECT_TRUE(FilesIn(temp_.path()).empty());
    }
}

TEST_F(Downloads, FileTheShellCannotOpenIsDeleted) {
    for (std::intptr_t answer : {0, 2 /* file not found */, 31 /* no association */, 32}) {
        SCOPED_TRACE(answer);
        shellAnswer_ = answer;
        EXPECT_EQ(Run(L"/setup.bin", 1), DownloadResult::kNotOpened);
        EXPECT_EQ(savedWhenOpened_, AllByteValues());  // saved whole before the shell saw it
        EXPECT_TRUE(FilesIn(temp_.path()).empty());
    }
}

TEST_F(Downloads, StatusesAndBodiesTheServerAnswers) {
    const struct {
        const wchar_t* target;
        DownloadResult result;
        std::size_t savedSize;  // when opened
    } cases[] = {
        {L"/missing", DownloadResult::kStatusRefused, 0},  // 404
        {L"/moved", DownloadResult::kStatusRefused, 0},    // 305
        {L"/failed", DownloadResult::kStatusRefused, 0},   // 500
        {L"/withheld", DownloadResult::kStatusWithheld, 0},
        {L"/page.html", DownloadResult::kOpened, 28},  // a text body is saved as its bytes
        {L"/empty", DownloadResult::kOpened, 0},
        {L"/large.bin", DownloadResult::kOpened, LargeBody().size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.target));
        opened_.clear();
        savedWhenOpened_.clear();
        EXPECT_EQ(Run(c.target, 1), c.result);
        if (c.result == DownloadResult::kOpened) {
            ASSERT_EQ(opened_.size(), 1u);
            EXPECT_EQ(savedWhenOpened_.size(), c.savedSize);
            ::DeleteFileW(opened_[0].c_str());
        } else {
            EXPECT_TRUE(opened_.empty());
        }
        EXPECT_TRUE(FilesIn(temp_.path()).empty());
    }
    EXPECT_EQ(Run(L"/large.bin", 1), DownloadResult::kOpened);
    EXPECT_EQ(savedWhenOpened_, LargeBody());
}

TEST_F(Downloads, AddressesThatAreNotFetched) {
    const struct {
        std::wstring address;
        DownloadResult result;
    } cases[] = {
        {L"", DownloadResult::kAddressRejected},
        {L"not an address", DownloadResult::kAddressRejected},
        // Local files and other schemes are not the request object's to copy.
        {L"file:///C:/windows/win.ini", DownloadResult::kAddressRejected},
        {L"ftp://127.0.0.1/setup.exe", DownloadResult::kAddressRejected},
        {L"http://127.0.0.1:" + std::to_wstring(RefusedPort()) + L"/setup.exe",
         DownloadResult::kNotSent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.address));
        EXPECT_EQ(halden::exchange::Download(c.address, 1, system_), c.result);
        EXPECT_TRUE(opened_.empty());
        EXPECT_TRUE(FilesIn(temp_.path()).empty());
    }
}

TEST_F(Downloads, TemporaryFileThatCannotBeCreated) {
    system_.temporaryFolder = [this] { return temp_.path() + L"missing\\"; };
    EXPECT_EQ(Run(L"/setup.bin", 1), DownloadResult::kFileNotCreated);
    system_.temporaryFolder = [] { return std::optional<std::wstring>(); };
    EXPECT_EQ(Run(L"/setup.bin", 1), DownloadResult::kFileNotCreated);
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(FilesIn(temp_.path()).empty());
}

// A request object that fails where it is told to and otherwise answers 200
// with the body it is given.
struct StandInRequest final : halden::exchange::DownloadRequest {
    enum class Fails { kNothing, kOpen, kSend, kStatus, kBody };
    Fails fails = Fails::kNothing;
    VARTYPE bodyType = VT_ARRAY | VT_UI1;
    UINT dimensions = 1;
    LONG lowerBound = 0;

    HRESULT Open(const std::wstring&) override {
        return fails == Fails::kOpen ? E_INVALIDARG : S_OK;
    }
    HRESULT Send() override { return fails == Fails::kSend ? E_FAIL : S_OK; }
    HRESULT Status(LONG* status) override {
        if (fails == Fails::kStatus) return E_FAIL;
        *status = 200;
        return S_OK;
    }
    HRESULT Body(VARIANT* body) override {
        if (fails == Fails::kBody) return E_PENDING;
        if (bodyType == VT_BSTR) {
            body->vt = VT_BSTR;
            body->bstrVal = ::SysAllocString(L"text");
            return S_OK;
        }
        SAFEARRAYBOUND bounds[2] = {{3, lowerBound}, {2, 0}};
        body->vt = bodyType;
        body->parray = ::SafeArrayCreate(bodyType & VT_TYPEMASK, dimensions, bounds);
        void* data = nullptr;
        ::SafeArrayAccessData(body->parray, &data);
        std::memcpy(data, "abcdef", dimensions == 1 ? 3 : 6);
        ::SafeArrayUnaccessData(body->parray);
        return S_OK;
    }
};

TEST_F(Downloads, FailuresOfTheRequestObject) {
    using Fails = StandInRequest::Fails;
    const struct {
        bool created;
        Fails fails;
        VARTYPE bodyType;
        UINT dimensions;
        DownloadResult result;
    } cases[] = {
        {false, Fails::kNothing, VT_ARRAY | VT_UI1, 1, DownloadResult::kNoRequestObject},
        {true, Fails::kOpen, VT_ARRAY | VT_UI1, 1, DownloadResult::kAddressRejected},
        {true, Fails::kSend, VT_ARRAY | VT_UI1, 1, DownloadResult::kNotSent},
        {true, Fails::kStatus, VT_ARRAY | VT_UI1, 1, DownloadResult::kNoStatus},
        {true, Fails::kBody, VT_ARRAY | VT_UI1, 1, DownloadResult::kBodyUnreadable},
        {true, Fails::kNothing, VT_BSTR, 1, DownloadResult::kBodyNotBytes},
        {true, Fails::kNothing, VT_ARRAY | VT_I1, 1, DownloadResult::kBodyNotBytes},
        {true, Fails::kNothing, VT_ARRAY | VT_I4, 1, DownloadResult::kBodyNotBytes},
        {true, Fails::kNothing, VT_ARRAY | VT_UI1, 2, DownloadResult::kBodyNotOneDimension},
        {true, Fails::kNothing, VT_ARRAY | VT_UI1, 1, DownloadResult::kOpened},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        opened_.clear();
        system_.createRequest = [&]() -> std::unique_ptr<halden::exchange::DownloadRequest> {
            if (!c.created) return nullptr;
            auto request = std::make_unique<StandInRequest>();
            request->fails = c.fails;
            request->bodyType = c.bodyType;
            request->dimensions = c.dimensions;
            return request;
        };
        EXPECT_EQ(halden::exchange::Download(L"http://127.0.0.1/x", 1, system_), c.result);
        EXPECT_EQ(opened_.size(), c.result == DownloadResult::kOpened ? 1u : 0u);
        if (!opened_.empty()) ::DeleteFileW(opened_[0].c_str());
        EXPECT_TRUE(FilesIn(temp_.path()).empty());
    }
}

TEST_F(Downloads, ArrayIsWrittenFromItsLowerToItsUpperBound) {
    system_.createRequest = [] {
        auto request = std::make_unique<StandInRequest>();
        request->lowerBound = 5;
        return std::unique_ptr<halden::exchange::DownloadRequest>(std::move(request));
    };
    EXPECT_EQ(halden::exchange::Download(L"http://127.0.0.1/x", 1, system_),
              DownloadResult::kOpened);
    EXPECT_EQ(savedWhenOpened_, "abc");
}

TEST(DownloadBody, OnlyAOneDimensionalArrayOfUnsignedBytesIsSaved) {
    VARIANT empty;
    ::VariantInit(&empty);
    EXPECT_EQ(halden::exchange::CheckDownloadBody(empty), DownloadResult::kBodyNotBytes);
    VARIANT noArray;
    ::VariantInit(&noArray);
    noArray.vt = VT_ARRAY | VT_UI1;
    noArray.parray = nullptr;
    EXPECT_EQ(halden::exchange::CheckDownloadBody(noArray), DownloadResult::kBodyNotBytes);
    SAFEARRAY* bytes = ::SafeArrayCreateVector(VT_UI1, 0, 4);
    VARIANT byReference;
    ::VariantInit(&byReference);
    byReference.vt = VT_ARRAY | VT_UI1 | VT_BYREF;
    byReference.pparray = &bytes;
    EXPECT_EQ(halden::exchange::CheckDownloadBody(byReference), DownloadResult::kBodyNotBytes);
    VARIANT vector;
    ::VariantInit(&vector);
    vector.vt = VT_ARRAY | VT_UI1;
    vector.parray = bytes;
    EXPECT_EQ(halden::exchange::CheckDownloadBody(vector), std::nullopt);
    ::SafeArrayDestroy(bytes);
}

// Halden.dll with the system's parts throughout; the temporary folder is the
// test's (the system takes it from TMP).
class DownloadThroughHalden : public ::testing::Test {
  protected:
    DownloadThroughHalden() {
        wchar_t saved[MAX_PATH + 1] = {};
        hadTmp_ = ::GetEnvironmentVariableW(L"TMP", saved, MAX_PATH + 1) > 0;
        savedTmp_ = saved;
        ::SetEnvironmentVariableW(L"TMP", temp_.path().c_str());
    }
    ~DownloadThroughHalden() override {
        ::SetEnvironmentVariableW(L"TMP", hadTmp_ ? savedTmp_.c_str() : nullptr);
    }

    test_support::TempFolder temp_;
    bool hadTmp_ = false;
    std::wstring savedTmp_;
    test_support::HaldenLibrary halden_;
};

TEST_F(DownloadThroughHalden, ExportAndPageMemberAnswerTheResultCode) {
    using DoDownloadFn = int __stdcall(const char*, int);
    auto* doDownload = halden_.Export<DoDownloadFn>("DoDownload");
    script_tests::Apartment apartment;
    exchange_test::PageObject page(halden_);
    auto viaPage = [&](const std::wstring& url, LONG flags) {
        return page.Integer(L"SoftwareDownload",
                            {url, exchange_test::ScriptArgument::Number(flags)});
    };
    const struct {
        const wchar_t* target;
        int flags;
        DownloadResult result;
    } cases[] = {
        {L"/missing", 1, DownloadResult::kStatusRefused},
        {L"/withheld", 0, DownloadResult::kStatusWithheld},
        // No signature: saved, checked, refused and deleted, never started.
        {L"/setup.bin", 0, DownloadResult::kNotOpened},
        {L"/setup.bin", 2, DownloadResult::kNotOpened},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.target) + " " + std::to_string(c.flags));
        std::wstring url = StubServer::Get().Url(c.target);
        EXPECT_EQ(doDownload(Narrow(url).c_str(), c.flags), static_cast<int>(c.result));
        EXPECT_TRUE(FilesIn(temp_.path()).empty());
        EXPECT_EQ(viaPage(url, c.flags), static_cast<LONG>(c.result));
        EXPECT_TRUE(FilesIn(temp_.path()).empty());
    }
    EXPECT_EQ(doDownload(nullptr, 1), static_cast<int>(DownloadResult::kAddressRejected));
}

// Archives opened by the shell go to download_open_handler.exe for the length
// of a test (the build's own prefix, so the machine's classes are its own).
class ArchiveHandler {
  public:
    static constexpr wchar_t kClass[] = L"HaldenDownloadTest.Archive";

    explicit ArchiveHandler(const std::wstring& record)
        : extension_(HKEY_LOCAL_MACHINE, L"Software\\Classes\\.zip", L"") {
        std::wstring command = L"\"" + test_support::BinFolder() +
                               L"download_open_handler.exe\" \"" + record + L"\" \"%1\" %*";
        HKEY key = nullptr;
        if (::RegCreateKeyExW(HKEY_LOCAL_MACHINE, CommandKey().c_str(), 0, nullptr, 0,
                              KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
            throw std::runtime_error("cannot register the archive handler");
        }
        ::RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                         DWORD((command.size() + 1) * sizeof(wchar_t)));
        ::RegCloseKey(key);
        extension_.SetString(kClass);
    }
    ~ArchiveHandler() {
        ::RegDeleteTreeW(HKEY_LOCAL_MACHINE,
                         (std::wstring(L"Software\\Classes\\") + kClass).c_str());
    }
    ArchiveHandler(const ArchiveHandler&) = delete;
    ArchiveHandler& operator=(const ArchiveHandler&) = delete;

  private:
    static std::wstring CommandKey() {
        return std::wstring(L"Software\\Classes\\") + kClass + L"\\shell\\open\\command";
    }
    test_support::RegistryValueOverride extension_;
};

// What the handler recorded, once it has written it.
std::vector<std::string> WaitForRecord(const std::wstring& record) {
    for (int waited = 0; waited < 15000; waited += 50) {
        if (::GetFileAttributesW(record.c_str()) != INVALID_FILE_ATTRIBUTES) {
            std::string text = exchange_test::ReadWholeFile(record);
            std::vector<std::string> lines;
            std::size_t start = 0;
            for (std::size_t end; (end = text.find('\n', start)) != std::string::npos;
                 start = end + 1) {
                lines.push_back(text.substr(start, end - start));
            }
            ::DeleteFileW(record.c_str());
            return lines;
        }
        ::Sleep(50);
    }
    return {};
}

TEST_F(DownloadThroughHalden, ArchiveIsOpenedByTheShellWithTheTerminalFolder) {
    test_support::TempFolder records;
    const std::wstring record = records / L"opened.txt";
    ArchiveHandler handler(record);
    using DoDownloadFn = int __stdcall(const char*, int);
    auto* doDownload = halden_.Export<DoDownloadFn>("DoDownload");
    script_tests::Apartment apartment;
    exchange_test::PageObject page(halden_);
    std::wstring terminalFolder = exchange_test::ConfigFolder::TerminalFolder();
    terminalFolder.pop_back();
    const std::wstring url = StubServer::Get().Url(L"/setup.bin");

    for (bool byPage : {false, true}) {
        SCOPED_TRACE(byPage ? "page member" : "export");
        LONG result = byPage ? page.Integer(L"SoftwareDownload",
                                            {url, exchange_test::ScriptArgument::Number(1)})
                             : doDownload(Narrow(url).c_str(), 1);
        EXPECT_EQ(result, static_cast<LONG>(DownloadResult::kOpened));
        std::vector<std::wstring> saved = FilesIn(temp_.path());
        ASSERT_EQ(saved.size(), 1u);  // left in place
        EXPECT_TRUE(saved[0].ends_with(L".zip"));
        EXPECT_EQ(temp_.ReadFile(saved[0]), AllByteValues());
        std::vector<std::string> lines = WaitForRecord(record);
        ASSERT_FALSE(lines.empty()) << "the handler was not started";
        EXPECT_EQ(lines.front(), Narrow(temp_.path() + saved[0]));
        EXPECT_EQ(lines.back(), Narrow(terminalFolder));  // working folder
        // The parameters, split by the handler's command line as given.
        std::string parameters;
        for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
            parameters += (parameters.empty() ? "" : " ") + lines[i];
        }
        EXPECT_EQ(parameters, Narrow(terminalFolder));
        ::DeleteFileW((temp_.path() + saved[0]).c_str());
    }
}

}  // namespace
