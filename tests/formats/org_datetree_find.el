;;; org_datetree_find.el --- Org's date-tree lookup on a file -*- lexical-binding: t -*-
;;
;; emacs --batch -Q -l org_datetree_find.el OUT FILE YYYY-MM-DD...
;;
;; For each date, loads FILE afresh, asks `org-datetree-find-date-create' for
;; the date and writes to OUT one tab-separated line:
;;   DATE  CHANGED  LINE
;; CHANGED is "changed" when the buffer's text differs afterwards (Org made a
;; headline it did not find), else "same"; LINE is the line Org left point on.

(require 'org)
(require 'org-datetree)

(defun mwv-find (file date)
  (with-temp-buffer
    (let ((coding-system-for-read 'utf-8-unix))
      (insert-file-contents file))
    (org-mode)
    (let ((before (buffer-string))
          (parts (mapcar #'string-to-number (split-string date "-"))))
      (org-datetree-find-date-create (list (nth 1 parts) (nth 2 parts) (nth 0 parts)))
      (format "%s\t%s\t%s\n" date
              (if (string= before (buffer-string)) "same" "changed")
              (buffer-substring-no-properties (line-beginning-position) (line-end-position))))))

(let ((out (pop command-line-args-left))
      (file (pop command-line-args-left))
      (dates command-line-args-left))
  (setq command-line-args-left nil)
  (let ((coding-system-for-write 'utf-8-unix))
    (with-temp-file out
      (dolist (date dates)
        (insert (mwv-find file date))))))
