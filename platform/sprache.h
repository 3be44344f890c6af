#pragma once
// The languages of the editions: one type for the kit, the framework and the host.

namespace platform {

enum class Sprache { Deutsch, Englisch };

} // namespace platform
