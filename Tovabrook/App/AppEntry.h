#pragma once

// The process's entry: a developer flag runs its renderer and ends; otherwise the app starts,
// as the only copy of this user's, or asks the running copy to come forward and ends.
namespace AppEntry {

int main(int argc, char** argv);

}  // namespace AppEntry
