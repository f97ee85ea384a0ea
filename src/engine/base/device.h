#pragma once

#include <string>

// Facts about the machine.
namespace starpath::Device {

// Stays the same on one machine, but is of no use in recognising it outside this app.
std::string UniqueId();
std::string OperatingSystem();
std::string Model();
int MemoryMegabytes();

}  // namespace starpath::Device
