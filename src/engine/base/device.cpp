/*
 * Reads facts from Linux's system files, uname and sysconf, with uname's answer standing in where
 * a file gives none.
 */
#include "engine/base/device.h"

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/crypto.h"

namespace starpath::Device {
namespace {

utsname System() {
  // Zeroed, so that the strings are empty if uname fails.
  utsname system{};
  uname(&system);
  return system;
}

// The fallback also serves when the file is missing or unreadable.
std::string FirstLineOf(const char* file, std::string fallback) {
  std::string line;
  std::getline(std::ifstream(file), line);
  return line.empty() ? fallback : line;
}

}  // namespace

std::string UniqueId() {
  return Md5("starpath " + FirstLineOf("/etc/machine-id", System().nodename));
}

std::string OperatingSystem() {
  return fmt::format("{} {}", System().sysname, System().release);
}

std::string Model() {
  return FirstLineOf("/sys/class/dmi/id/product_name", System().machine);
}

int MemoryMegabytes() {
  // Multiplies before shifting: 4194304 pages of 4096 bytes give 16384.
  return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

}  // namespace starpath::Device
