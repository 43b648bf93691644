"""The native model's replay of a page's session (tests/session/session_replay,
no toolkit), and how its record and the page's model may differ."""

import json
import subprocess

import harness


def replay(script):
    """Runs the model calls `script` (one a line) through the native model:
    the finished process and its record, one state a line."""
    run = subprocess.run([harness.REPLAY], input="\n".join(script) + "\n", capture_output=True,
                         text=True, timeout=120)
    return run, [json.loads(line) for line in run.stdout.splitlines()] if run.returncode != 2 else []


def shown_text(text):
    return json.dumps(text if len(text) <= 60 else text[:60] + f"...({len(text)} characters)")


def differences(page, native):
    problems = []
    if page.get("window", native["window"]) != native["window"]:
        return [f"the page shows {page.get('window')}, the native run {native['window']}"]
    if (page.get("focus") or "") != native["focus"]:
        problems.append(f"focus on {page.get('focus') or 'nothing'} in the page, on {native['focus'] or 'nothing'} natively")
    for name, want in native["controls"].items():
        got = page["controls"].get(name)
        if got is None:
            problems.append(f"{name} is missing from the page's model")
            continue
        for key in ("text", "visible", "bold"):
            if got[key] != want[key]:
                problems.append(f"{name}.{key} is {shown_text(str(got[key]))} in the page, "
                                f"{shown_text(str(want[key]))} natively")
    return problems
