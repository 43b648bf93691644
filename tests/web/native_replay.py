"""The native model's record of a session: tests/session/session_replay reads
the model calls a browser session amounts to and prints, after each, what the
window showing shows, for the page's model to be compared with."""

import json
import subprocess

import harness


def replay(script, timeout=120):
    """The native records, one a line of `script`, the replay's exit status
    (1: the session oracle objects, 2: a line it cannot read) and what it said."""
    run = subprocess.run([harness.REPLAY], input="\n".join(script) + "\n", capture_output=True, text=True,
                         timeout=timeout)
    return [json.loads(line) for line in run.stdout.splitlines()], run.returncode, run.stderr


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
