#!/usr/bin/env python3
"""The build steps that run a program of this build: cmake/run-tool.sh runs one that another process holds open for
writing, as a link can leave it, and every such step of build.ninja goes through it.

    build_steps_test.py RUN_TOOL BUILD_DIR [unittest options and test names]
"""
import errno
import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

RUN_TOOL = Path(sys.argv[1])
BUILD_DIR = Path(sys.argv[2]).resolve()

# Prints its arguments one to a line, and a line to stderr, and ends with the status that its first argument names.
PROGRAM = """#!/bin/sh
status=$1
shift
printf '%s\\n' "$@"
echo "said on stderr" >&2
exit "$status"
"""


class RunTool(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.program = Path(self.folder.name) / "tool"
        self.program.write_text(PROGRAM)
        self.program.chmod(0o755)
        # What the linker can leave behind for a moment: the program still open for writing.
        self.held = open(self.program, "r+b")

    def tearDown(self):
        self.held.close()
        self.folder.cleanup()

    def run_tool(self, *args):
        return subprocess.run(["sh", str(RUN_TOOL), *args], capture_output=True, text=True, timeout=60)

    def test_a_program_held_for_writing_runs_with_its_arguments_output_and_status(self):
        with self.assertRaises(OSError) as started:
            subprocess.run([self.program, "0"])
        self.assertEqual(started.exception.errno, errno.ETXTBSY)

        for status in (0, 3):
            with self.subTest(status=status):
                ran = self.run_tool(str(self.program), str(status), "two words", "", "last")
                self.assertEqual(ran.returncode, status, ran.stderr)
                self.assertEqual(ran.stdout, "two words\n\nlast\n")
                self.assertEqual(ran.stderr, "said on stderr\n")
        self.assertEqual(os.listdir(self.folder.name), ["tool"], "the copies are removed")

    def test_a_missing_program_fails(self):
        ran = self.run_tool(str(Path(self.folder.name) / "missing"), "0")
        self.assertNotEqual(ran.returncode, 0)
        self.assertEqual(ran.stdout, "")


class Steps(unittest.TestCase):
    def test_every_step_that_runs_a_program_of_this_build_goes_through_run_tool(self):
        ninja = (BUILD_DIR / "build.ninja").read_text()
        programs = re.findall(r"^build ([^:|\s]+): CXX_EXECUTABLE_LINKER__", ninja, re.MULTILINE)
        self.assertIn("bin/morvane-paths", programs)
        # Custom commands, and what runs before or after a link.
        commands = re.findall(r"^  (?:COMMAND|PRE_LINK|POST_BUILD) = (.*)$", ninja, re.MULTILINE)
        wrapped = 0
        for program in programs:
            path = re.escape(str(BUILD_DIR / program))
            for command in commands:
                for use in re.finditer(rf"(?<![^\s\"']){path}(?=[\s\"']|$)", command):
                    self.assertRegex(command[:use.start()], r"run-tool\.sh\s+$",
                                     f"a build step runs {program} by itself: {command}")
                    wrapped += 1
        self.assertGreaterEqual(wrapped, 2, "found neither the baking of the assets nor that of the fish paths")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]], verbosity=2)
