// The finding sink's state for one run: the finding being gathered, the SARIF lists
// kept until the log is written, and the counters of what was written. Kept apart
// from base/findings.h so that only the sink, its tests and the fuzz harness read the
// JSON header.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "base/findings.h"

struct FindingSink {
  FindingSeverity worst_severity = FSEV_NONE;                                    // worst finding closed so far
  std::string message_unit;                                                      // the unit located messages are found in, named by the parser
  unsigned heading_printed = 0;                                                  // the serial of the heading of positions printed last
  std::string heading_waiting;                                                   // the text of the heading held by the pending finding
  nlohmann::ordered_json sarif_results = nlohmann::ordered_json::array();        // results of the log so far
  nlohmann::ordered_json sarif_notifications = nlohmann::ordered_json::array();  // inputs not read
  bool input_failed = false;                                                     // an input could not be read
  long findings_written = 0;                                                     // findings written in the gcc or sarif format
  long findings_left_out = 0;                                                    // findings past --max-results
  std::unordered_map<uint64_t, int> fingerprints_seen;                           // fingerprint: results so far
  // Last: the fields above are set at start-up, and the 66 KB of the pending
  // finding's places are touched only where a finding is written.
  Finding pending;  // the finding being gathered
};
extern FindingSink sink;
