# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

"""What bench/durability, bench/jobs and bench/whole-decode share: the build they run, the
pictures they make (those of bench/compare), the check that a folder is on a real disk, and
commands timed in turns."""

import importlib.machinery
import importlib.util
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build-bench")  # the tools and the benchmarks, without the window
CLI = os.path.join(BUILD, "cli", "tavrio-cli")
PYTHON = "/usr/bin/python3"  # Debian's, which has python3-pil


def compare_script():
    """bench/compare as a module, for the pictures it makes."""
    path = os.path.join(ROOT, "bench", "compare")
    loader = importlib.machinery.SourceFileLoader("compare", path)
    found = importlib.util.spec_from_loader("compare", loader)
    module = importlib.util.module_from_spec(found)
    loader.exec_module(module)
    return module


def build(*targets):
    """The targets built in build-bench, configured there if it is not yet."""
    if not os.path.exists(os.path.join(BUILD, "build.ninja")):
        subprocess.run(["cmake", "-S", ROOT, "-B", BUILD, "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=Release", "-DTAVRIO_BUILD_BENCH=ON",
                        "-DTAVRIO_BUILD_TESTS=OFF", "-DTAVRIO_BUILD_APP=OFF"], check=True,
                       stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", BUILD, "--target"] + list(targets), check=True,
                   stdout=subprocess.DEVNULL)


def make_picture(path, width, height):
    """A 24-bpp picture of soft gradients and texture, as bench/compare makes them."""
    if not os.path.exists(path):
        subprocess.run([PYTHON, "-c", compare_script().PILLOW_MAKE, "24", str(width), str(height),
                        path], check=True)


def make_batch(folder, count, side):
    """count small 24-bpp pictures of side x side in folder, as bench/compare's batch."""
    if not os.path.isdir(folder) or len(os.listdir(folder)) != count:
        subprocess.run(["rm", "-rf", folder], check=True)
        subprocess.run([PYTHON, "-c", compare_script().BATCH_MAKE, folder, str(count), str(side)],
                       check=True)
    return sorted(os.path.join(folder, name) for name in os.listdir(folder))


def file_system_of(folder):
    """The type of the file system that holds folder, as findmnt names it."""
    return subprocess.run(["findmnt", "-n", "-o", "FSTYPE", "-T", folder], check=True,
                          capture_output=True, text=True).stdout.strip()


def require_real_disk(folder):
    """Stops when folder is in memory: there a sync costs nothing and proves nothing."""
    kind = file_system_of(folder)
    if kind in ("tmpfs", "ramfs"):
        sys.exit("%s is on %s: give --work a folder on a disk" % (folder, kind))
    return kind


def pages_written():
    """Pages the kernel has written to disks so far (/proc/vmstat nr_written)."""
    with open("/proc/vmstat") as vmstat:
        for line in vmstat:
            key, value = line.split()
            if key == "nr_written":
                return int(value)
    return 0


def in_turns(runs, jobs):
    """Runs each job's command runs times, the jobs taking turns run by run, so that a machine
    busier for a while weighs on all; jobs are (label, before, command, after), before and after
    untimed (either may be None), after given the seconds the command took. The seconds of each
    job's runs."""
    seconds = {label: [] for label, _, _, _ in jobs}
    for _ in range(runs):
        for label, before, command, after in jobs:
            if before:
                before()
            start = time.perf_counter()
            subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
            took = time.perf_counter() - start
            seconds[label].append(took)
            if after:
                after(took)
    return seconds


def summary(times):
    """Median, lowest and highest of some seconds, as text."""
    return "median %.3f s (%.3f-%.3f)" % (statistics.median(times), min(times), max(times))
