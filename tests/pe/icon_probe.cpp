// Opens another executable as a resource module and reports what Windows makes
// of its resources: each icon loaded by name with LoadImageW and drawn with
// DrawIconEx onto a magenta square (written as a top-down 32-bit BMP), the
// version record as VerQueryValueW reads it, and the form designs and the
// manifest as FindResourceExW finds them. check_rendering.py judges the output.
//
//   icon_probe.exe EXE OUTDIR
//
// Names are asked for in mixed case on purpose: lookups must ignore case.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD kBackground = 0x00FF00FF;  // magenta, as BGRA in memory

struct IconRequest {
  const wchar_t* name;
  int size;
};

constexpr IconRequest kIcons[] = {
    {L"MainIcon", 256}, {L"MainIcon", 48}, {L"MainIcon", 32}, {L"MainIcon", 24},
    {L"MainIcon", 16},  {L"Torvessan", 48}, {L"Torvessan", 32}, {L"Torvessan", 16},
};

constexpr const wchar_t* kVersionKeys[] = {
    L"CompanyName", L"FileDescription", L"FileVersion", L"ProductName", L"ProductVersion",
};

bool WriteTopDownBmp(const std::wstring& path, int size, const DWORD* pixels) {
  BITMAPINFOHEADER info = {};
  info.biSize = sizeof info;
  info.biWidth = size;
  info.biHeight = -size;
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  const DWORD image_bytes = static_cast<DWORD>(size) * size * 4;
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + image_bytes;
  FILE* out = _wfopen(path.c_str(), L"wb");
  if (!out) return false;
  bool ok = fwrite(&file, sizeof file, 1, out) == 1 && fwrite(&info, sizeof info, 1, out) == 1 &&
            fwrite(pixels, image_bytes, 1, out) == 1;
  return fclose(out) == 0 && ok;
}

// Prints "icon NAME SIZE loaded WxH" or "icon NAME SIZE error N".
void ProbeIcon(HMODULE module, const IconRequest& request, const std::wstring& outdir) {
  HICON icon = static_cast<HICON>(
      LoadImageW(module, request.name, IMAGE_ICON, request.size, request.size, LR_DEFAULTCOLOR));
  if (!icon) {
    wprintf(L"icon %ls %d error %lu\n", request.name, request.size, GetLastError());
    return;
  }
  ICONINFO parts = {};
  BITMAP colour = {};
  if (GetIconInfo(icon, &parts)) {
    GetObjectW(parts.hbmColor ? parts.hbmColor : parts.hbmMask, sizeof colour, &colour);
    if (parts.hbmColor) DeleteObject(parts.hbmColor);
    if (parts.hbmMask) DeleteObject(parts.hbmMask);
  }

  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = request.size;
  info.bmiHeader.biHeight = -request.size;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, target);
  auto* pixels = static_cast<DWORD*>(bits);
  for (int i = 0; i < request.size * request.size; ++i) pixels[i] = kBackground;
  DrawIconEx(dc, 0, 0, icon, request.size, request.size, 0, nullptr, DI_NORMAL);
  GdiFlush();

  std::wstring path = outdir + L"\\" + request.name + L"-" + std::to_wstring(request.size) + L".bmp";
  bool written = WriteTopDownBmp(path, request.size, pixels);
  wprintf(L"icon %ls %d loaded %ldx%ld%ls\n", request.name, request.size, colour.bmWidth,
          colour.bmHeight, written ? L"" : L" (bitmap not written)");
  SelectObject(dc, old);
  DeleteObject(target);
  DeleteDC(dc);
  DestroyIcon(icon);
}

void ProbeVersion(const wchar_t* exe) {
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(exe, &ignored);
  std::vector<BYTE> block(size ? size : 1);
  if (!size || !GetFileVersionInfoW(exe, 0, size, block.data())) {
    wprintf(L"version error %lu\n", GetLastError());
    return;
  }
  void* value = nullptr;
  UINT length = 0;
  if (VerQueryValueW(block.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
    auto* fixed = static_cast<VS_FIXEDFILEINFO*>(value);
    wprintf(L"fixed %08lx %08lx %08lx %08lx %08lx %08lx %lx %lx %lx %lx %lx %lx\n", fixed->dwFileVersionMS,
            fixed->dwFileVersionLS, fixed->dwProductVersionMS, fixed->dwProductVersionLS,
            fixed->dwFileFlagsMask, fixed->dwFileFlags, fixed->dwFileOS, fixed->dwFileType,
            fixed->dwFileSubtype, fixed->dwFileDateMS, fixed->dwFileDateLS, fixed->dwSignature);
  } else {
    wprintf(L"fixed missing\n");
  }
  if (VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length) && length >= 4) {
    auto* pair = static_cast<WORD*>(value);
    wprintf(L"translation %04x %04x\n", pair[0], pair[1]);
  } else {
    wprintf(L"translation missing\n");
  }
  for (const wchar_t* key : kVersionKeys) {
    std::wstring query = std::wstring(L"\\StringFileInfo\\040904E4\\") + key;
    if (VerQueryValueW(block.data(), query.c_str(), &value, &length)) {
      // The string as UTF-16 code units, so that the checker sees it exactly.
      wprintf(L"string %ls", key);
      for (const wchar_t* c = static_cast<const wchar_t*>(value); *c; ++c) wprintf(L" %04x", *c);
      wprintf(L"\n");
    } else {
      wprintf(L"string %ls missing\n", key);
    }
  }
}

void ProbeResource(HMODULE module, const wchar_t* label, LPCWSTR type, LPCWSTR name, WORD language) {
  HRSRC found = FindResourceExW(module, type, name, language);
  wprintf(L"resource %ls lang %u %ls %lu\n", label, language, found ? L"found" : L"missing",
          found ? SizeofResource(module, found) : 0UL);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    fwprintf(stderr, L"usage: icon_probe EXE OUTDIR\n");
    return 2;
  }
  HMODULE module = LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) {
    fwprintf(stderr, L"cannot open %ls as a resource module: error %lu\n", argv[1], GetLastError());
    return 2;
  }
  for (const IconRequest& request : kIcons) ProbeIcon(module, request, argv[2]);
  ProbeVersion(argv[1]);
  const WORD us_english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
  const WORD neutral = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
  ProbeResource(module, L"TForm1", RT_RCDATA, L"TForm1", neutral);
  ProbeResource(module, L"TAboutForm", RT_RCDATA, L"TAboutForm", neutral);
  ProbeResource(module, L"manifest", RT_MANIFEST, MAKEINTRESOURCEW(1), us_english);
  FreeLibrary(module);
  return 0;
}
