#include "dll/exchange/win/download.h"

#include <windows.h>
#include <msxml2.h>
#include <shellapi.h>

#include <utility>

#include "dll/exchange/win/config_files.h"
#include "shared/export_guard.h"
#include "shared/web_address.h"
#include "shared/win/com_ptr.h"
#include "shared/win/file_signature.h"
#include "shared/win/unique_bstr.h"
#include "shared/win/unique_variant.h"
#include "shared/win/unique_handle.h"

namespace halden::exchange {
namespace {

// mingw's uuid library lacks it.
constexpr IID kIidXmlHttpRequest = {
    0xED8C108D, 0x4349, 0x11D2, {0x91, 0xA4, 0x00, 0xC0, 0x4F, 0x79, 0x69, 0xE8}};

// COM for the calling thread, undone only when this call did it (a thread
// already in another apartment keeps its own).
class ComForThisCall {
  public:
    ComForThisCall() : result_(::CoInitialize(nullptr)) {}
    ~ComForThisCall() {
        if (SUCCEEDED(result_)) ::CoUninitialize();
    }
    ComForThisCall(const ComForThisCall&) = delete;
    ComForThisCall& operator=(const ComForThisCall&) = delete;

  private:
    HRESULT result_;
};

class XmlHttpRequest final : public DownloadRequest {
  public:
    explicit XmlHttpRequest(shared::win::ComPtr<IXMLHTTPRequest> request)
        : request_(std::move(request)) {}

    HRESULT Open(const std::wstring& address) override {
        auto method = shared::win::MakeBstr(L"GET");
        auto url = shared::win::MakeBstr(address);
        if (!method || !url) return E_OUTOFMEMORY;
        VARIANT synchronous;
        ::VariantInit(&synchronous);
        synchronous.vt = VT_BOOL;
        synchronous.boolVal = VARIANT_FALSE;
        return request_->open(method.get(), url.get(), synchronous, shared::win::LeftOutArgument(),
                              shared::win::LeftOutArgument());
    }
    HRESULT Send() override {
        VARIANT noBody;
        ::VariantInit(&noBody);
        return request_->send(noBody);
    }
    HRESULT Status(LONG* status) override { return request_->get_status(status); }
    HRESULT Body(VARIANT* body) override { return request_->get_responseBody(body); }

  private:
    shared::win::ComPtr<IXMLHTTPRequest> request_;
};

std::unique_ptr<DownloadRequest> CreateXmlHttpRequest() {
    CLSID clsid;
    if (FAILED(::CLSIDFromProgID(L"Msxml2.XMLHTTP.3.0", &clsid))) return nullptr;
    shared::win::ComPtr<IXMLHTTPRequest> request;
    if (FAILED(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, kIidXmlHttpRequest,
                                  request.receiveVoid())) ||
        !request) {
        return nullptr;
    }
    return std::make_unique<XmlHttpRequest>(std::move(request));
}

std::optional<std::wstring> SystemTemporaryFolder() {
    wchar_t folder[MAX_PATH + 1];
    DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH) return std::nullopt;
    return std::wstring(folder, length);
}

std::intptr_t OpenWithShell(const std::wstring& path, const std::wstring& terminalFolder) {
    const wchar_t* folder = terminalFolder.empty() ? nullptr : terminalFolder.c_str();
    return reinterpret_cast<std::intptr_t>(
        ::ShellExecuteW(nullptr, L"open", path.c_str(), folder, folder, SW_SHOWNORMAL));
}

std::u16string_view View16(const std::wstring& text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

// The saved file: deleted again unless it was opened (also when the call
// ends by an exception), but only once this call has created it.
class SavedFile {
  public:
    explicit SavedFile(std::wstring path) : path_(std::move(path)) {}
    ~SavedFile() {
        held_.reset();
        if (created_ && !kept_) ::DeleteFileW(path_.c_str());
    }
    SavedFile(const SavedFile&) = delete;
    SavedFile& operator=(const SavedFile&) = delete;

    const std::wstring& path() const { return path_; }

    // Writes the whole array; false when the file could not be created or
    // written.
    bool Write(const VARIANT& body) {
        shared::win::UniqueHandle file(::CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr,
                                                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                                     nullptr));
        if (!file) return false;
        created_ = true;
        SAFEARRAY* array = body.parray;
        void* data = nullptr;
        if (FAILED(::SafeArrayAccessData(array, &data))) return false;
        const BYTE* bytes = static_cast<const BYTE*>(data);
        ULONG remaining = array->rgsabound[0].cElements;
        bool written = true;
        while (remaining > 0 && written) {
            DWORD chunk = remaining > kWriteChunk ? kWriteChunk : remaining;
            DWORD done = 0;
            written = ::WriteFile(file.get(), bytes, chunk, &done, nullptr) && done == chunk;
            bytes += chunk;
            remaining -= chunk;
        }
        ::SafeArrayUnaccessData(array);
        return ::CloseHandle(file.release()) && written;
    }

    // Keeps others from changing or deleting the file between its check and
    // its start; reading (and starting it) stays possible.
    bool Hold() {
        held_.reset(::CreateFileW(path_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        return held_.valid();
    }
    HANDLE held() const { return held_.get(); }
    void Release() { held_.reset(); }
    void Keep() { kept_ = true; }

  private:
    static constexpr DWORD kWriteChunk = 1u << 20;
    std::wstring path_;
    shared::win::UniqueHandle held_;
    bool created_ = false;
    bool kept_ = false;
};

}  // namespace

DownloadSystem SystemDownload() {
    DownloadSystem system;
    system.createRequest = CreateXmlHttpRequest;
    system.temporaryFolder = SystemTemporaryFolder;
    system.tickCount = [] { return static_cast<std::uint32_t>(::GetTickCount()); };
    system.verifySignature = shared::win::VerifyFileSignature;
    system.open = OpenWithShell;
    system.terminalFolder = TerminalFolder;
    return system;
}

std::optional<DownloadResult> CheckDownloadBody(const VARIANT& body) {
    if (body.vt != (VT_ARRAY | VT_UI1) || !body.parray) return DownloadResult::kBodyNotBytes;
    if (::SafeArrayGetDim(body.parray) != 1) return DownloadResult::kBodyNotOneDimension;
    return std::nullopt;
}

DownloadResult Download(std::wstring_view address, std::int32_t flags,
                        const DownloadSystem& system) {
    std::optional<std::wstring> temporaryFolder = system.temporaryFolder();
    std::optional<std::wstring> path;
    if (temporaryFolder) {
        std::u16string built =
            DownloadFilePath(View16(*temporaryFolder), system.tickCount(), flags);
        path.emplace(built.begin(), built.end());
    }

    ComForThisCall com;
    std::unique_ptr<DownloadRequest> request = system.createRequest();
    if (!request) return DownloadResult::kNoRequestObject;
    // Only web addresses: the request object would also read local files
    // (file:), which a page must not have copied and started.
    std::wstring url(address);
    if (!shared::IsWebPageAddress(url, shared::SchemeCase::kAny) || FAILED(request->Open(url))) {
        return DownloadResult::kAddressRejected;
    }
    if (FAILED(request->Send())) return DownloadResult::kNotSent;
    LONG status = 0;
    if (FAILED(request->Status(&status))) return DownloadResult::kNoStatus;
    if (auto early = ResultOfStatus(status)) return *early;

    shared::win::UniqueVariant body;
    if (FAILED(request->Body(body.get()))) return DownloadResult::kBodyUnreadable;
    if (auto refused = CheckDownloadBody(*body)) return *refused;

    if (!path) return DownloadResult::kFileNotCreated;
    SavedFile saved(*path);
    if (!saved.Write(*body)) return DownloadResult::kFileNotCreated;

    if (IsProgramDownload(flags)) {
        if (!saved.Hold()) return DownloadResult::kNotOpened;
        if (!MayStartDownloadedProgram(system.verifySignature(saved.path(), saved.held()))) {
            return DownloadResult::kNotOpened;
        }
    }
    std::wstring terminalFolder = system.terminalFolder().value_or(std::wstring());
    bool opened = ShellOpened(system.open(saved.path(), terminalFolder));
    saved.Release();
    if (!opened) return DownloadResult::kNotOpened;
    saved.Keep();
    return DownloadResult::kOpened;
}

DownloadResult DownloadWithSystem(std::wstring_view address, std::int32_t flags) noexcept {
    return shared::GuardExport(DownloadResult::kNotOpened,
                               [&] { return Download(address, flags, SystemDownload()); });
}

}  // namespace halden::exchange
