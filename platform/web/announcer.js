// Says the shown results once the person stops: after a pause in typing or
// a choice, a polite live region (read by screen readers between other
// speech) takes the results of the window in words, "Nominal diameter 32,
// calculated inside diameter 32.6 millimetres", never on every keystroke.
const ANNOUNCE_PAUSE_MS = 500;

// The words for one result from the model's description of it: a spoken
// name "what, unit, result" gives "what TEXT unit"; without one, the caption
// that labels it gives "caption TEXT".
function resultWords(control, captionText, text) {
  const parts = (control.spoken || captionText.replace(/:\s*$/, "")).split(/,\s*/).filter((part) => part);
  if (parts.length > 1 && parts[parts.length - 1].toLowerCase() === "result") parts.pop();
  const [what, ...units] = parts;
  return [what, text, ...units].filter((part) => part).join(" ");
}

// `region` is the live region, `results()` the words to say now ("" for none).
function createAnnouncer(region, results) {
  let timer = 0;
  let said = "";

  function say() {
    timer = 0;
    const words = results();
    if (!words || words === said) return; // the same results again say nothing new
    said = words;
    region.textContent = words;
  }

  return {
    // The person typed or chose: the results are said once the pause is over.
    changed() {
      clearTimeout(timer);
      timer = setTimeout(say, ANNOUNCE_PAUSE_MS);
    },
    stop() {
      clearTimeout(timer);
      timer = 0;
    },
  };
}
