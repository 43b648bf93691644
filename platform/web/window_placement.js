// Where the window goes in the page. The page's only work area is the
// viewport's width: a fixed window wider than that shrinks to fit and never
// grows. Unscaled, the window lies in the page's flow, so that markup written
// at build time shows at its place before any script runs; scaled, `scaler`
// takes its scaled size, so that the page around it lays out as if it were that size.
function fitWindow(windowBox, scaler) {
  windowBox.classList.remove("scaled");
  windowBox.style.transform = "";
  scaler.style.width = scaler.style.height = "";
  // A layout that reflows the window to the screen's width asks for no scaling (style.css).
  if (getComputedStyle(windowBox).getPropertyValue("--scale-to-fit").trim() === "0") return;
  const width = windowBox.offsetWidth;
  const height = windowBox.offsetHeight;
  const scale = Math.min(1, (document.documentElement.clientWidth - 8) / width);
  if (scale >= 1) return;
  windowBox.classList.add("scaled");
  windowBox.style.transform = "scale(" + scale + ")";
  scaler.style.width = width * scale + "px";
  scaler.style.height = height * scale + "px";
}
