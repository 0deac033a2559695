// The checker's version, as the banner, --version and the SARIF log give it.
#pragma once

constexpr const char* KORVANE_VERSION = "2.5";
constexpr const char* KORVANE_VERSION_LINE = "KORVANE Version 2.5 January 1992";
