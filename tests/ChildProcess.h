#pragma once
// Work a test hands to a fresh copy of the test program, for state a process can set only once
// (the print system the process talks to). The test program runs the routine named in
// VARNHOLT_TEST_CHILD instead of the tests, and exits with its result.

#include <QString>
#include <functional>

inline constexpr const char* kTestChildVariable = "VARNHOLT_TEST_CHILD";

bool RegisterTestChild(const QString& name, std::function<int()> routine);
// The routine's exit code; 2 when no routine has that name.
int RunTestChild(const QString& name);
