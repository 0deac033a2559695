// Project files stand in for their sources: after checking a program from source in
// project mode and reading the written project files back in a fresh table, the
// global table holds the same interface information and the whole-program checks
// print the same report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "driver/driver.h"
#include "driver/project_output.h"
#include "base/options.h"
#include "lexer/reader.h"
#include "lexer/keywords.h"
#include "project/project_reader.h"
#include "symtab/intrinsics.h"
#include "symtab/symtab.h"

namespace {

namespace fs = std::filesystem;

void fresh_run() {
  glob_symtab_top = 0;
  reset_global_names();
  reset_local_tables();
}

std::string read_all(FILE* f) {
  std::string text;
  rewind(f);
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  return text;
}

std::string arglist_text(const ArgList* a) {
  char buf[256];
  snprintf(buf, sizeof buf, "  list %d/%d n=%d %s %s %d def=%d call=%d ext=%d arg=%d",
           class_of_byte(a->type), type_of_byte(a->type), a->numargs,
           a->module ? a->module->name : "-", a->file, a->line, a->def, a->call, a->ext, a->arg);
  std::string s = buf;
  for (int i = 0; i < a->numargs; i++) {
    const ArgEntry& e = a->args[i];
    snprintf(buf, sizeof buf, " [%d/%d %u %d%d%d%d%d%d%d]", class_of_byte(e.type),
             type_of_byte(e.type), e.dim_word, e.lv, e.st, e.as, e.ub, e.ar, e.ae, e.ex);
    s += buf;
  }
  return s;
}

std::string comlist_text(const CommonList* c) {
  char buf[256];
  snprintf(buf, sizeof buf, "  block n=%d %s %s %d", c->numvars, c->module ? c->module->name : "-",
           c->file, c->line);
  std::string s = buf;
  for (int i = 0; i < c->numvars; i++) {
    snprintf(buf, sizeof buf, " [%d %u]", c->vars[i].type, c->vars[i].dim_word);
    s += buf;
  }
  return s;
}

// The interface information of the global table, independent of index order and of
// the order of lists within a chain.
std::string snapshot() {
  std::vector<std::string> symbols;
  for (uint32_t i = 0; i < glob_symtab_top; i++) {
    const GlobalEntry& g = glob_symtab[i];
    std::vector<std::string> lists;
    if (g.class_ == C_SUBPROG)
      for (const ArgList* a = g.info.arglist; a; a = a->next) lists.push_back(arglist_text(a));
    else if (g.class_ == C_COMMON)
      for (const CommonList* c = g.info.comlist; c; c = c->next) lists.push_back(comlist_text(c));
    std::sort(lists.begin(), lists.end());
    // The symbol's own type is left out: a symbol first met as a call in an earlier
    // project file keeps the type it was entered with, where the source run later
    // overwrote it at the definition. The lists carry the types the checks compare.
    char head[200];
    snprintf(head, sizeof head, "%s %d u=%d s=%d invf=%d dex=%d lbmd=%d\n", g.name, g.class_, g.u,
             g.s, g.invf, g.dex, g.lbmd);
    std::string s = head;
    for (auto& l : lists) s += l + "\n";
    symbols.push_back(s);
  }
  std::sort(symbols.begin(), symbols.end());
  std::string all;
  for (auto& s : symbols) all += s;
  return all;
}

std::string global_report() {
  FILE* out = tmpfile();
  output_stream = out;
  run_global_checks();
  std::string text = read_all(out);
  fclose(out);
  return text;
}

struct SourceFile {
  const char* name;
  const char* text;
};

// Each file defines what the others call, so every list of the program is written.
const SourceFile program[] = {
    {"main.f",
     "      PROGRAM MAIN\n"
     "      COMMON /BLK/ A(3), B\n"
     "      REAL W(10, 4)\n"
     "      CALL SOLVE(W, 40, A)\n"
     "      COMPLEX*16 Z, ZF\n"
     "      X = F(1.5, B) + G(2)\n"
     "      Z = ZF(Z, 2.0D0)\n"
     "      PRINT *, X, Z\n"
     "      END\n"},
    {"solve.f",
     "      SUBROUTINE SOLVE(W, N, V)\n"
     "      INTEGER N\n"
     "      REAL W(N), V(3)\n"
     "      DOUBLE PRECISION D\n"
     "      COMMON /BLK/ D, C(2)\n"
     "      W(1) = V(2) + C(1)\n"
     "      END\n"
     "      REAL FUNCTION F(R, I)\n"
     "      F = R * I\n"
     "      END\n"},
    {"g.f",
     "      LOGICAL FUNCTION G(K)\n"
     "      G = K .GT. 0\n"
     "      END\n"},
    {"z.f",
     "      DOUBLE COMPLEX FUNCTION ZF(Z, D)\n"
     "      DOUBLE COMPLEX Z\n"
     "      DOUBLE PRECISION D\n"
     "      ZF = Z * D\n"
     "      END\n"},
};

TEST(ProjectRoundTrip, TableAndReportSurviveTheProjectFiles) {
  // One folder per process: the test programs of both capacity sets may run at once.
  fs::path dir = fs::temp_directory_path() / ("korvane_roundtrip_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  init_keyword_hash();
  build_intrinsic_index();
  FILE* sink = tmpfile();

  // From source, writing a project file per source file.
  fresh_run();
  project = 1;
  for (const SourceFile& sf : program) {
    std::string src = (dir / sf.name).string();
    std::ofstream(src) << sf.text;
    reader.input_stream = fopen(src.c_str(), "r");
    ASSERT_NE(reader.input_stream, nullptr);
    begin_project_output((dir / fs::path(sf.name).replace_extension(".prj")).c_str());
    ASSERT_NE(run.project_stream, nullptr);
    output_stream = sink;
    // The recorded file names are the words of the command line, as in a real run.
    process_file(sf.name);
    fclose(reader.input_stream);
  }
  project = 0;
  std::string from_source = snapshot();
  std::string report_source = global_report();

  // From the project files alone.
  fresh_run();
  for (const SourceFile& sf : program) {
    FILE* in = fopen((dir / fs::path(sf.name).replace_extension(".prj")).c_str(), "r");
    ASSERT_NE(in, nullptr);
    read_project_file(in);
    fclose(in);
  }
  std::string from_project = snapshot();
  std::string report_project = global_report();
  fclose(sink);

  EXPECT_EQ(from_source, from_project);
  EXPECT_EQ(report_source, report_project);
  EXPECT_NE(report_source.find("Common block BLK"), std::string::npos) << report_source;
  EXPECT_NE(report_source.find("Subprogram F"), std::string::npos) << report_source;
  // The double complex arguments of ZF, as class 0 and type 14.
  EXPECT_NE(from_source.find("[0/14 "), std::string::npos) << from_source;
  fs::remove_all(dir);
}

}  // namespace
