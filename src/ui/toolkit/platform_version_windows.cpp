#include <windows.h>

#include <cstring>

#include "ui/toolkit/platform_version.h"

namespace taz {

PlatformVersionRecord QueryPlatformVersion() {
  // GetVersionEx answers what the program's manifest claims to support;
  // RtlGetVersion tells the system's own version.
  using RtlGetVersionCall = LONG(WINAPI*)(OSVERSIONINFOW*);
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  if (ntdll == nullptr) return {};
  const FARPROC found = ::GetProcAddress(ntdll, "RtlGetVersion");
  if (found == nullptr) return {};
  RtlGetVersionCall call = nullptr;
  static_assert(sizeof call == sizeof found);
  std::memcpy(&call, &found, sizeof call);
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (call(&info) != 0) return {};
  PlatformVersionRecord version;
  version.major = static_cast<int>(info.dwMajorVersion);
  version.minor = static_cast<int>(info.dwMinorVersion);
  return version;
}

}  // namespace taz
