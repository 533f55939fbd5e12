#pragma once

// The toolkit talks to the session bus and to the accessibility bus on the main thread, and waits
// for each answer as long as the bus takes: a bus that takes connections but never answers (a
// stopped daemon), or answers late, would hold start-up or the running program for good. So the
// buses the toolkit would use are asked first, by a child process given a bounded time; where
// they have not both answered by then, both are hidden from the toolkit, which then starts as it
// does with no bus at all. Call it before the toolkit starts, while the process has one thread.
void hideSilentBuses();
