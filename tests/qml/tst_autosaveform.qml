import QtQuick 2.12
import QtTest 1.12
import Tessiv 1.0
import "qrc:/qml/SideBar"
import "placed.js" as Placed

// The Auto-save box in a side-bar panel's width: a long file name template
// keeps it and its folder button within the panel, a template that the plot
// item refuses says why where it is typed, and a folder that does not exist
// says why its field is red.
Item {
    id: root

    width: 300
    height: 500

    // Stands in for the plot item whose sweeps are saved. Its template check
    // answers as the plot item's does, with one of its TemplateProblem values.
    QtObject {
        id: shader

        property int problem: Oscilloshader.TemplateUsable
        property string asked: ""
        property bool saveEverySweep: false
        property string saveEverySweepTemplate: "HH.MM.dd_hh.mm.ss.z_'osc_sweep.npy'"
        property string saveEverySweepEg: "14.06.21_14.05.33.123_osc_sweep.npy"
        property string saveEverySweepFolder: "/tmp"
        property bool saveEverySweepFolderExists: true

        function templateProblem(typed) {
            asked = typed
            return problem
        }
    }

    AutoSaveViewForm {
        id: form

        width: 280
        shader: shader
    }

    TestCase {
        id: testCase

        name: "AutoSaveForm"
        when: windowShown

        function init() {
            shader.saveEverySweepEg = "14.06.21_14.05.33.123_osc_sweep.npy"
            shader.saveEverySweepFolderExists = true
            shader.problem = Oscilloshader.TemplateUsable
            form.templateField.text = shader.saveEverySweepTemplate
        }

        function rightEdge(item) {
            return item.mapToItem(form, item.width, 0).x
        }

        function test_long_name_stays_within_the_box() {
            shader.saveEverySweepEg = "14.06.21_14.05.33.123_" + new Array(20).join("a_long_part_") + "osc_sweep.npy"
            verify(waitForRendering(form, 60000), "the form was never drawn")
            Placed.placed(testCase, form.exampleText)
            compare(form.width, 280)
            verify(rightEdge(form.exampleText) <= form.width, rightEdge(form.exampleText))
            verify(rightEdge(form.browseButton) <= form.width, rightEdge(form.browseButton))
            verify(form.exampleText.truncated)
        }

        function test_refused_template_says_why_data() {
            return [
                {tag: "usable", problem: Oscilloshader.TemplateUsable, says: ""},
                {tag: "empty name", problem: Oscilloshader.TemplateGivesEmptyName, says: "an empty file name"},
                {tag: "leaves the folder", problem: Oscilloshader.TemplateLeavesFolder,
                 says: "would leave the save location"},
                {tag: "too long", problem: Oscilloshader.TemplateTooLong, says: "longer than 255 bytes"},
            ]
        }

        function test_refused_template_says_why(data) {
            shader.problem = data.problem
            form.templateField.text = "'typed_'hh.mm'.npy'"
            compare(shader.asked, "'typed_'hh.mm'.npy'")
            compare(form.templateRefusal.visible, data.says !== "")
            compare(Qt.colorEqual(form.templateField.color, "red"), data.says !== "")
            if (data.says === "") {
                compare(form.templateRefusal.text, "")
                return
            }
            verify(form.templateRefusal.text.indexOf(data.says) >= 0, form.templateRefusal.text)
            verify(waitForRendering(form, 60000), "the form was never drawn")
            Placed.placed(testCase, form.templateRefusal)
            verify(rightEdge(form.templateRefusal) <= form.width, rightEdge(form.templateRefusal))
            verify(!form.templateRefusal.truncated)
            verify(form.templateRefusal.contentWidth <= form.templateRefusal.width, form.templateRefusal.contentWidth)
        }

        function test_missing_folder_says_why() {
            verify(!form.folderRefusal.visible)
            shader.saveEverySweepFolderExists = false
            verify(form.folderRefusal.visible)
            verify(form.folderRefusal.text.indexOf("does not exist") >= 0, form.folderRefusal.text)
            verify(waitForRendering(form, 60000), "the form was never drawn")
            Placed.placed(testCase, form.folderRefusal)
            verify(rightEdge(form.folderRefusal) <= form.width, rightEdge(form.folderRefusal))
            verify(!form.folderRefusal.truncated)
            verify(form.folderRefusal.contentWidth <= form.folderRefusal.width, form.folderRefusal.contentWidth)
        }
    }
}
