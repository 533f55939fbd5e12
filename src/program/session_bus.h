#pragma once

// The toolkit's accessibility bridge connects to the session bus on the main thread, when the
// first control is made, and waits for the bus's answer with no limit: a bus that takes
// connections but never answers (a stopped daemon) would hold start-up for good, with no window
// shown. So the bus the toolkit would use is asked first, with a bounded wait; one that stays
// silent is hidden from the toolkit, which then starts as it does with no bus at all. Call it
// before the toolkit starts, while the process has one thread.
void hideSilentSessionBus();
