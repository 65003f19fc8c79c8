#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Claude/JobsDirReader.h"
#include "Claude/Reconciler.h"
#include "Claude/SessionsDirReader.h"
#include "Claude/TranscriptTitleReader.h"
#include "Files/FileSystem.h"
#include "HookEvents/HookEvent.h"
#include "Store/Registry.h"

// The Claude half of a refresh pass's background work. Holds only values and lock-guarded
// components, so a copy can leave the main thread.
struct ClaudePass {
  // What the folders' files were read as on the last pass.
  struct FileCaches {
    SessionsDirReader::Cache sessions;
    JobsDirReader::Cache jobs;
  };

  std::shared_ptr<Registry> registry;
  Reconciler reconciler;
  std::string sessionsDir;
  std::string jobsDir;
  FileSystem* files;
  // Without caches every file is read afresh.
  std::shared_ptr<FileCaches> caches = nullptr;

  struct Reading {
    Reconciler::Observations observations{};
    // The session ids of every background job read: never reported as deleted.
    std::set<std::string> jobSessions{};
  };

  // Reads Claude Code's sessions and jobs folders and merges them, with the Claude events among
  // `events`, into the registry.
  Reading run(const std::vector<HookEvent>& events) const;

  // The reconciler's titles function over a title reader; empty without one.
  static Reconciler::Titles titlesFrom(std::shared_ptr<TranscriptTitleReader> reader);
};
